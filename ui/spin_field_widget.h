// A numeric edit field with up and down buttons, bound to a spin field model of the rules.
#pragma once

#include <QLineEdit>

#include "controls.h"

class QToolButton;

class SpinFieldWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit SpinFieldWidget(pilvo::SpinField& model, QWidget* parent = nullptr);

    // Shows the model's text, enabled state and visibility.
    void showModel();
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // The player changed the model through this field; the window shows the result.
    void modelChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* makeButton(Qt::ArrowType arrow);
    void step(bool up);

    pilvo::SpinField& model_;
    QToolButton* up_;
    QToolButton* down_;
};
