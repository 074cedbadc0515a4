// The up and down buttons of a spin field, which the field draws and presses itself.
#pragma once

#include <QBasicTimer>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

// Their places at the field's right edge, their look (the style's tool button showing an arrow)
// and which one the mouse holds or lights. The field hands them its mouse, hover and timer events,
// in its own coordinates.
class SpinButtons {
public:
    enum class Button { None, Up, Down };
    static constexpr int kWidth = 14;

    // `step` steps the field, up when given true.
    SpinButtons(QWidget& field, std::function<void(bool up)> step);

    void paint(QPainter& painter) const;
    // What the buttons' look depends on besides the field's: which is lit, held and down.
    QString look() const;
    Button at(const QPoint& pos) const;

    // Each returns whether the event was the buttons'.
    bool press(const QPoint& pos);
    bool move(const QPoint& pos);
    bool release(const QPoint& pos);
    bool repeat(int timerId);

    // Lets the held button up without a step.
    void letUp();
    void light(Button button);

private:
    QRect rect(Button button) const;
    void setDown(bool down);
    void paintButton(QPainter& painter, Button button) const;

    QWidget& field_;
    std::function<void(bool up)> step_;
    Button held_ = Button::None;
    bool down_ = false;  // the held button is down while the mouse stays on it
    Button lit_ = Button::None;
    QBasicTimer repeat_;
};
