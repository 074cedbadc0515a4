// Typing reaches the game unclamped; leaving the field, stepping and the buttons go through the
// field's own rules in the game, so the widget holds no number of its own.
#include "spin_field_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

#include "spin_field_accessible.h"

namespace {

// A window losing activation or a menu opening does not take the field's focus away for good:
// the field neither leaves nor is entered again.
bool isPassingFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

bool isKeyboardFocus(const QFocusEvent* event) {
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
           event->reason() == Qt::ShortcutFocusReason;
}

// What pasted text may hold: digits, signs and blanks. Anything else refuses the whole paste.
class AmountCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (const QChar ch : input) {
            const bool allowed = (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-' || ch == u' ';
            if (!allowed) return Invalid;
        }
        return Acceptable;
    }
};

}  // namespace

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
    // Pasted text obeys the same characters as typed text.
    edit_->setValidator(new AmountCharacters(edit_));
    // Dropped text would change the field without the focus or the typing rules: drops are refused.
    edit_->setAcceptDrops(false);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { send(pilvo::PlayerInput::Kind::Edit, text.toStdString()); });
}

void SpinFieldWidget::send(pilvo::PlayerInput::Kind kind, std::string text) {
    if (send_) send_(pilvo::PlayerInput::field(kind, objectName().toStdString(), std::move(text)));
}

// The edit box's accessible interface may be asked for while it is built.
QLineEdit* SpinFieldWidget::newEditor() {
    installSpinFieldAccessibility();
    return new QLineEdit(this);
}

void SpinFieldWidget::show(const pilvo::FieldView& view) {
    shown_ = view;
    const QString text = QString::fromStdString(view.text);
    if (edit_->text() != text) {
        edit_->setText(text);
        QAccessibleValueChangeEvent event(this, qlonglong(view.value));
        QAccessible::updateAccessibility(&event);
        // A screen reader follows the focus, which lands in the edit box: there it stands for the
        // field, so the change is told there too.
        if (edit_->hasFocus()) {
            QAccessibleValueChangeEvent focused(edit_, qlonglong(view.value));
            QAccessible::updateAccessibility(&focused);
        }
    }
    setEnabled(view.enabled);
    setVisible(view.visible);
}

void SpinFieldWidget::setHint(const QString& hint) {
    setToolTip(hint);
    setAccessibleDescription(hint);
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
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            focusEntered(static_cast<QFocusEvent*>(event));
            break;
        case QEvent::FocusOut:
            focusLeft(static_cast<QFocusEvent*>(event));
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

// Returns true when the key was used up here: a step, or a refused character.
bool SpinFieldWidget::keyPressed(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up);
        return true;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    for (const QChar ch : event->text()) {
        if (!pilvo::SpinField::acceptsTyped(ch.unicode())) {
            QApplication::beep();
            return true;
        }
    }
    return false;
}

void SpinFieldWidget::focusEntered(QFocusEvent* event) {
    tellFocus();
    if (isPassingFocusChange(event)) return;
    send(pilvo::PlayerInput::Kind::FocusIn);
    // The editor's own focus handling comes after this and keeps a selection made here.
    if (isKeyboardFocus(event)) edit_->selectAll();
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

void SpinFieldWidget::focusLeft(QFocusEvent* event) {
    if (isPassingFocusChange(event)) return;
    send(pilvo::PlayerInput::Kind::FocusOut);
}

// The edit box's white runs under the buttons, inside one thin border around the whole field.
void SpinFieldWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(isEnabled() ? QPalette::Dark : QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    buttons_.paint(painter);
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
