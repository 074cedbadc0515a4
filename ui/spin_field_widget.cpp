// Typing reaches the model unclamped; leaving the field, stepping and the buttons go through the
// model's own rules, so the widget holds no number of its own.
#include "spin_field_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QValidator>

#include "shared_palette.h"
#include "spin_field_accessible.h"

namespace {

constexpr int kButtonWidth = 14;
// As a push button repeats while held: first after 300 ms, then every 100 ms.
constexpr int kRepeatDelayMs = 300;
constexpr int kRepeatIntervalMs = 100;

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

// The buttons take the colours a tool button inside the field would: its class's, with the
// field's window colour.
QPalette buttonPalette(const QPalette& field) {
    QPalette palette = QApplication::palette("QToolButton");
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, field.brush(group, QPalette::Window));
    palette.setCurrentColorGroup(field.currentColorGroup());
    return palette;
}

}  // namespace

SpinFieldWidget::SpinFieldWidget(pilvo::SpinField& model, QWidget* parent)
    : QFrame(parent), model_(model), edit_(newEditor()) {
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
            [this](const QString& text) { model_.edit(text.toStdString()); });
    showModel();
}

// The edit box's accessible interface may be asked for while it is built.
QLineEdit* SpinFieldWidget::newEditor() {
    installSpinFieldAccessibility();
    return new QLineEdit(this);
}

void SpinFieldWidget::showModel() {
    const QString text = QString::fromStdString(model_.text());
    if (edit_->text() != text) {
        edit_->setText(text);
        QAccessibleValueChangeEvent event(this, qlonglong(model_.value()));
        QAccessible::updateAccessibility(&event);
        // A screen reader follows the focus, which lands in the edit box: there it stands for the
        // field, so the change is told there too.
        if (edit_->hasFocus()) {
            QAccessibleValueChangeEvent focused(edit_, qlonglong(model_.value()));
            QAccessible::updateAccessibility(&focused);
        }
    }
    setEnabled(model_.enabled);
    setVisible(model_.visible);
}

void SpinFieldWidget::setHint(const QString& hint) {
    setToolTip(hint);
    setAccessibleDescription(hint);
}

QString SpinFieldWidget::text() const { return edit_->text(); }

void SpinFieldWidget::step(bool up) {
    if (up)
        model_.stepUp();
    else
        model_.stepDown();
    emit modelChanged();
}

void SpinFieldWidget::setValue(pilvo::SpinField::Value value) {
    model_.edit(std::to_string(model_.clamp(value)));
    model_.commitEdit();
    emit modelChanged();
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
            setHovered(buttonAt(edit_->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint())));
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
    if (isPassingFocusChange(event)) return;
    model_.focusIn();
    emit modelChanged();
    // The editor's own focus handling comes after this and keeps a selection made here.
    if (isKeyboardFocus(event)) edit_->selectAll();
}

void SpinFieldWidget::focusLeft(QFocusEvent* event) {
    if (isPassingFocusChange(event)) return;
    model_.focusOut();
    emit modelChanged();
}

// The edit box's white runs under the buttons, inside one thin border around the whole field.
void SpinFieldWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(isEnabled() ? QPalette::Dark : QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    paintButton(painter, Button::Up);
    paintButton(painter, Button::Down);
}

void SpinFieldWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect inside = contentsRect();
    edit_->setGeometry(inside.left(), inside.top(), inside.width() - kButtonWidth, inside.height());
}

QRect SpinFieldWidget::buttonRect(Button button) const {
    const QRect inside = contentsRect();
    const int half = inside.height() / 2;
    const int left = inside.right() + 1 - kButtonWidth;
    if (button == Button::Up) return {left, inside.top(), kButtonWidth, half};
    if (button == Button::Down) return {left, inside.top() + half, kButtonWidth, inside.height() - half};
    return {};
}

SpinFieldWidget::Button SpinFieldWidget::buttonAt(const QPoint& pos) const {
    for (const Button button : {Button::Up, Button::Down}) {
        if (buttonRect(button).contains(pos)) return button;
    }
    return Button::None;
}

// As a tool button would fill in its style option, in the button's own coordinates. The buttons
// never hold the focus, whatever the field does.
void SpinFieldWidget::paintButton(QPainter& painter, Button button) const {
    const QRect place = buttonRect(button);
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.rect = QRect(QPoint(), place.size());
    option.palette = sharedPalette(buttonPalette(palette()));
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const bool sunken = pressed_ == button && down_;
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    option.subControls = QStyle::SC_ToolButton;
    if (hovered_ == button) {
        option.state |= QStyle::State_MouseOver;
        option.activeSubControls = QStyle::SC_ToolButton;
    }
    if (sunken) option.activeSubControls = QStyle::SC_ToolButton;
    option.arrowType = button == Button::Up ? Qt::UpArrow : Qt::DownArrow;
    option.features = QStyleOptionToolButton::Arrow | QStyleOptionToolButton::PopupDelay;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    const int iconSide = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    option.iconSize = QSize(iconSide, iconSide);
    option.pos = place.topLeft();
    option.font = font();
    painter.save();
    painter.translate(place.topLeft());
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    painter.restore();
}

// A button steps at once when pressed, and again at every repeat while it stays down. The mouse
// leaving the held button lets it up until the mouse comes back, which steps once more.
void SpinFieldWidget::mousePressEvent(QMouseEvent* event) {
    const Button button = buttonAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || button == Button::None) {
        QFrame::mousePressEvent(event);
        return;
    }
    pressed_ = button;
    setButtonDown(true);
    event->accept();
}

void SpinFieldWidget::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == Button::None || !(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    const bool onButton = buttonRect(pressed_).contains(event->position().toPoint());
    if (onButton != down_) setButtonDown(onButton);
    event->accept();
}

void SpinFieldWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ == Button::None) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    releaseButton();
    setHovered(buttonAt(event->position().toPoint()));
    event->accept();
}

void SpinFieldWidget::timerEvent(QTimerEvent* event) {
    if (event->timerId() != repeat_.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    repeat_.start(kRepeatIntervalMs, this);
    if (down_) step(pressed_ == Button::Up);
}

void SpinFieldWidget::setButtonDown(bool down) {
    const Button held = pressed_;
    down_ = down;
    update(buttonRect(held));
    if (!down) {
        repeat_.stop();
        return;
    }
    repeat_.start(kRepeatDelayMs, this);
    step(held == Button::Up);
}

// Lets the held button up without a step.
void SpinFieldWidget::releaseButton() {
    if (pressed_ == Button::None) return;
    repeat_.stop();
    update(buttonRect(pressed_));
    pressed_ = Button::None;
    down_ = false;
}

void SpinFieldWidget::setHovered(Button button) {
    if (button == hovered_) return;
    update(buttonRect(hovered_));
    hovered_ = button;
    update(buttonRect(hovered_));
}

// While a mouse button is held, the lit button stays as it was, as Qt holds back a widget's enter
// and leave until the release; the release lights the button the mouse is then on.
bool SpinFieldWidget::event(QEvent* event) {
    const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (!held) setHovered(buttonAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        if (!held) setHovered(Button::None);
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

// A button disabled or hidden while held is let up, as a push button is.
void SpinFieldWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) releaseButton();
    QFrame::changeEvent(event);
}

void SpinFieldWidget::hideEvent(QHideEvent* event) {
    releaseButton();
    QFrame::hideEvent(event);
}
