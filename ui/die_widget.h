// A die of the game: a square control showing a face 1..6 on the die's colour, clickable.
#pragma once

#include <QColor>
#include <QWidget>

#include "controls.h"

class QPainter;

class DieWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 66;

    explicit DieWidget(QWidget* parent = nullptr);

    // Shows the model's face, colour and enabled state.
    void showModel(const pilvo::DieModel& model);
    bool isBoss() const { return boss_; }
    // "Face 5" or "Face 5, boss": what a screen reader tells about the die.
    QString description() const { return description_; }
    // A press by mouse, key or assistive technology; a disabled die ignores it.
    void press();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintPicture(QPainter& painter) const;

    int face_ = 1;
    bool boss_ = false;
    QColor colour_{0, 128, 0};
    QString description_;
};
