// Typing reaches the model unclamped; leaving the field, stepping and the buttons go through the
// model's own rules, so the widget holds no number of its own.
#include "spin_field_widget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

constexpr int kButtonWidth = 13;

// A window losing activation or a menu opening does not take the field's focus away for good:
// the field neither leaves nor is entered again.
bool isPassingFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

bool isKeyboardFocus(const QFocusEvent* event) {
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
           event->reason() == Qt::ShortcutFocusReason;
}

}  // namespace

SpinFieldWidget::SpinFieldWidget(pilvo::SpinField& model, QWidget* parent)
    : QLineEdit(parent), model_(model), up_(makeButton(Qt::UpArrow)), down_(makeButton(Qt::DownArrow)) {
    // Pasted text obeys the same characters as typed text.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+\\- ]*")), this));
    setTextMargins(0, 0, kButtonWidth, 0);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.edit(text.toStdString());
    });
    connect(up_, &QToolButton::clicked, this, [this] { step(true); });
    connect(down_, &QToolButton::clicked, this, [this] { step(false); });
    showModel();
}

QToolButton* SpinFieldWidget::makeButton(Qt::ArrowType arrow) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

void SpinFieldWidget::showModel() {
    const QString text = QString::fromStdString(model_.text());
    if (this->text() != text) setText(text);
    setEnabled(model_.enabled);
    setVisible(model_.visible);
}

void SpinFieldWidget::step(bool up) {
    if (up)
        model_.stepUp();
    else
        model_.stepDown();
    emit modelChanged();
}

void SpinFieldWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up);
        return;
    }
    const bool plainTyping = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainTyping) {
        for (const QChar ch : event->text()) {
            if (!pilvo::SpinField::acceptsTyped(ch.unicode())) {
                QApplication::beep();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SpinFieldWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isPassingFocusChange(event)) return;
    model_.focusIn();
    emit modelChanged();
    if (isKeyboardFocus(event)) selectAll();
}

void SpinFieldWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isPassingFocusChange(event)) return;
    model_.focusOut();
    emit modelChanged();
}

void SpinFieldWidget::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int frame = 1;
    const int half = (height() - 2 * frame) / 2;
    const int left = width() - frame - kButtonWidth;
    up_->setGeometry(left, frame, kButtonWidth, half);
    down_->setGeometry(left, frame + half, kButtonWidth, height() - 2 * frame - half);
}
