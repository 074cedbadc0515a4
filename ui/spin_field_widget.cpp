// What is typed, the selection and the steps go to the game as moves; what the field shows comes
// back from it, so the widget holds no number, text or focus rule of its own. Keys reach the game
// through the window.
#include "spin_field_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "spin_field_accessible.h"



SpinFieldWidget::SpinFieldWidget(Send sendMove, QWidget* parent)
    : QFrame(parent), send_(std::move(sendMove)), edit_(newEditor()), buttons_(*this, [this](bool up) { step(up); }) {
    // Tab reaches the field (through its edit box), but a click on a button must not give it the
    // focus, so the field itself takes no click focus.
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(edit_);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The buttons keep the ordinary window colour, whatever colour the window around them has.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(plain);
    // The button under the mouse is drawn lit.
    setAttribute(Qt::WA_Hover);
    edit_->setFrame(false);
    // The game takes no more; typing stops there rather than being undone.
    edit_->setMaxLength(static_cast<int>(pilvo::SpinField::kLongestText));
    // Dropped text would change the field without the focus or the typing rules: drops are refused.
    edit_->setAcceptDrops(false);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const auto [anchor, caret] = selection();
        if (send_) send_(pilvo::PlayerInput::edit(objectName().toStdString(), text.toStdString(), anchor, caret));
    });
    connect(edit_, &QLineEdit::cursorPositionChanged, this, &SpinFieldWidget::sendSelection);
    connect(edit_, &QLineEdit::selectionChanged, this, &SpinFieldWidget::sendSelection);
}

void SpinFieldWidget::send(pilvo::PlayerInput::Kind kind, std::string text) {
    if (send_) send_(pilvo::PlayerInput::field(kind, objectName().toStdString(), std::move(text)));
}

std::pair<std::size_t, std::size_t> SpinFieldWidget::selection() const {
    const auto caret = static_cast<std::size_t>(edit_->cursorPosition());
    if (!edit_->hasSelectedText()) return {caret, caret};
    const auto start = static_cast<std::size_t>(edit_->selectionStart());
    const auto end = start + static_cast<std::size_t>(edit_->selectionLength());
    return {caret == start ? end : start, caret};
}

// The player moving the caret or the selection in the field that has the focus; what the field's
// own drawing moves is not the player's.
void SpinFieldWidget::sendSelection() {
    if (drawing_ || !edit_->hasFocus() || !send_) return;
    const auto [anchor, caret] = selection();
    if (anchor == shown_.anchor && caret == shown_.caret) return;
    send_(pilvo::PlayerInput::select(objectName().toStdString(), anchor, caret));
}

// The edit box's accessible interface may be asked for while it is built.
QLineEdit* SpinFieldWidget::newEditor() {
    installSpinFieldAccessibility();
    return new QLineEdit(this);
}

void SpinFieldWidget::show(const pilvo::FieldView& view) {
    showText(view);
    const QString name = QString::fromStdString(view.name), description = QString::fromStdString(view.description);
    if (accessibleName() != name) setAccessibleName(name);
    if (accessibleDescription() != description) setAccessibleDescription(description);
    setEnabled(view.enabled);
    setVisible(view.visible);
}

void SpinFieldWidget::showText(const pilvo::FieldView& view) {
    const QScopedValueRollback busy(drawing_, true);
    shown_ = view;
    const QString text = QString::fromStdString(view.text);
    const bool retyped = edit_->text() != text;
    if (retyped) edit_->setText(text);
    if (selection() != std::pair{view.anchor, view.caret}) {
        const int anchor = static_cast<int>(view.anchor), caret = static_cast<int>(view.caret);
        if (anchor == caret)
            edit_->setCursorPosition(caret);
        else
            edit_->setSelection(anchor, caret - anchor);
    }
    if (retyped) {
        QAccessibleValueChangeEvent event(this, qlonglong(view.value));
        QAccessible::updateAccessibility(&event);
        // A screen reader follows the focus, which lands in the edit box: there it stands for the
        // field, so the change is told there too.
        if (edit_->hasFocus()) {
            QAccessibleValueChangeEvent focused(edit_, qlonglong(view.value));
            QAccessible::updateAccessibility(&focused);
        }
    }
}

QString SpinFieldWidget::text() const { return edit_->text(); }

void SpinFieldWidget::step(bool up) {
    if (shown_.enabled) send(up ? pilvo::PlayerInput::Kind::StepUp : pilvo::PlayerInput::Kind::StepDown);
}

void SpinFieldWidget::setValue(std::int64_t value) {
    if (shown_.enabled) send(pilvo::PlayerInput::Kind::Set, std::to_string(value));
}

bool SpinFieldWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            tellFocus();
            break;
        case QEvent::MouseButtonRelease:
            buttons_.light(buttons_.at(edit_->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint())));
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Qt tells assistive technology of the focus in the edit box, which is no object of the window
// (it has no place among the window's children) and which screen readers pass over; the field
// tells it as its own, once Qt has told its own.
void SpinFieldWidget::tellFocus() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus()) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

// The edit box's white runs under the buttons, inside one thin border around the whole field.
void SpinFieldWidget::paintEvent(QPaintEvent*) {
    const auto paint = [this](QPainter& painter) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(isEnabled() ? QPalette::Dark : QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        buttons_.paint(painter);
    };
    if (look_.show(*this, QStringLiteral("%1%2:").arg(isEnabled() ? 1 : 0).arg(isActiveWindow() ? 1 : 0) + buttons_.look(), paint))
        return;
    QPainter painter(this);
    paint(painter);
}

void SpinFieldWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect inside = contentsRect();
    edit_->setGeometry(inside.left(), inside.top(), inside.width() - SpinButtons::kWidth, inside.height());
}

void SpinFieldWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && buttons_.press(event->position().toPoint()))
        event->accept();
    else
        QFrame::mousePressEvent(event);
}

void SpinFieldWidget::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && buttons_.move(event->position().toPoint()))
        event->accept();
    else
        QFrame::mouseMoveEvent(event);
}

void SpinFieldWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && buttons_.release(event->position().toPoint()))
        event->accept();
    else
        QFrame::mouseReleaseEvent(event);
}

void SpinFieldWidget::timerEvent(QTimerEvent* event) {
    if (!buttons_.repeat(event->timerId())) QFrame::timerEvent(event);
}

// While a mouse button is held, the lit button stays as it was, as Qt holds back a widget's enter
// and leave until the release; the release lights the button the mouse is then on.
bool SpinFieldWidget::event(QEvent* event) {
    const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (!held) buttons_.light(buttons_.at(static_cast<QHoverEvent*>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        if (!held) buttons_.light(SpinButtons::Button::None);
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

// A button disabled or hidden while held is let up, as a push button is.
void SpinFieldWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) buttons_.letUp();
    QFrame::changeEvent(event);
}

void SpinFieldWidget::hideEvent(QHideEvent* event) {
    buttons_.letUp();
    QFrame::hideEvent(event);
}
