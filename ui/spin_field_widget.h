// A numeric edit field with up and down buttons, bound to a spin field model of the rules.
#pragma once

#include <QFrame>

#include "controls.h"
#include "sheet_view.h"
#include "spin_buttons.h"

class QLabel;
class QLineEdit;

// One frame holds a frameless edit box, which takes the focus, and the up and down buttons beside
// it, which the frame draws and presses itself; they are not inside the edit box, so that clicking
// them never hands the focus to the field.
class SpinFieldWidget : public QFrame {
    Q_OBJECT
public:
    explicit SpinFieldWidget(pilvo::SpinField& model, QWidget* parent = nullptr);

    // Shows the model's text, enabled state and visibility, or those of a view of it.
    void showModel() { show(pilvo::fieldView(model_)); }
    void show(const pilvo::FieldView& view);
    // Gives the hint as tooltip and as the description assistive technology reads for the field.
    void setHint(const QString& hint);
    // The text beside the field that assistive technology names as its label.
    void setLabel(QLabel* label) { label_ = label; }
    QLabel* label() const { return label_; }
    QString text() const;
    const pilvo::SpinField& model() const { return model_; }
    // One step up or down, as the buttons and the arrow keys make it.
    void step(bool up);
    // Sets the value as the player would by typing it and leaving the field: held to the bounds
    // and to what the player may stake. Both do nothing while the model has the field closed.
    void setValue(pilvo::SpinField::Value value);
    QLineEdit* editor() const { return edit_; }

signals:
    // The player changed the model through this field; the window shows the result.
    void modelChanged();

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
    bool keyPressed(QKeyEvent* event);
    void focusEntered(QFocusEvent* event);
    void focusLeft(QFocusEvent* event);
    void tellFocus();

    pilvo::SpinField& model_;
    QLineEdit* edit_;
    QLabel* label_ = nullptr;
    SpinButtons buttons_;
};
