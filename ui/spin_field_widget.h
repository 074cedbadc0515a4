// A numeric edit field with up and down buttons: it draws a field of the game's view and sends
// what the player does in it as moves, under its object name.
#pragma once

#include <QFrame>
#include <functional>

#include "player_input.h"
#include "sheet_view.h"
#include "kept_look.h"
#include "spin_buttons.h"

class QLabel;
class QLineEdit;

// One frame holds a frameless edit box, which takes the focus, and the up and down buttons beside
// it, which the frame draws and presses itself; they are not inside the edit box, so that clicking
// them never hands the focus to the field.
class SpinFieldWidget : public QFrame {
    Q_OBJECT
public:
    using Send = std::function<void(const pilvo::PlayerInput&)>;
    explicit SpinFieldWidget(Send sendMove, QWidget* parent = nullptr);

    // Shows the field's text, selection, enabled state, visibility and what assistive technology
    // reads of it, and keeps its value and bounds.
    void show(const pilvo::FieldView& view);
    // Shows the field's text and selection alone, telling assistive technology of a new value.
    void showText(const pilvo::FieldView& view);
    // From now on what the player does in the field goes nowhere.
    void stopSending() { send_ = nullptr; }
    const pilvo::FieldView& shown() const { return shown_; }
    // The text beside the field that assistive technology names as its label.
    void setLabel(QLabel* label) { label_ = label; }
    QLabel* label() const { return label_; }
    QString text() const;
    // One step up or down, as the buttons and the arrow keys make it.
    void step(bool up);
    // Sets the value as the player would by typing it and leaving the field: held to the bounds
    // and to what the player may stake. Both do nothing while the field is shown closed.
    void setValue(std::int64_t value);
    QLineEdit* editor() const { return edit_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* newEditor();
    void tellFocus();
    void send(pilvo::PlayerInput::Kind kind, std::string text = {});
    // The editor's selection from its anchor to its caret.
    std::pair<std::size_t, std::size_t> selection() const;
    void sendSelection();

    Send send_;
    bool drawing_ = false;
    pilvo::FieldView shown_;
    QLineEdit* edit_;
    QLabel* label_ = nullptr;
    SpinButtons buttons_;
    KeptLook look_;
};
