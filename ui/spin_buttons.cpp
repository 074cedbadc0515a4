// The buttons press and repeat as a push button does, and look as a tool button inside the field
// would, so that they behave and show as the tool buttons the field once held.
#include "spin_buttons.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QWidget>
#include <utility>

#include "shared_palette.h"
#include "window_table.h"

namespace {

using pilvo::kRepeatDelayMs;
using pilvo::kRepeatIntervalMs;

// The colours a tool button inside the field would take: its class's, with the field's window
// colour.
QPalette buttonPalette(const QPalette& field) {
    QPalette palette = QApplication::palette("QToolButton");
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, field.brush(group, QPalette::Window));
    palette.setCurrentColorGroup(field.currentColorGroup());
    return palette;
}

}  // namespace

SpinButtons::SpinButtons(QWidget& field, std::function<void(bool up)> step)
    : field_(field), step_(std::move(step)) {}

QRect SpinButtons::rect(Button button) const {
    const QRect inside = field_.contentsRect();
    const int half = inside.height() / 2;
    const int left = inside.right() + 1 - kWidth;
    if (button == Button::Up) return {left, inside.top(), kWidth, half};
    if (button == Button::Down) return {left, inside.top() + half, kWidth, inside.height() - half};
    return {};
}

SpinButtons::Button SpinButtons::at(const QPoint& pos) const {
    for (const Button button : {Button::Up, Button::Down}) {
        if (rect(button).contains(pos)) return button;
    }
    return Button::None;
}

void SpinButtons::paint(QPainter& painter) const {
    paintButton(painter, Button::Up);
    paintButton(painter, Button::Down);
}

QString SpinButtons::look() const {
    return QStringLiteral("%1%2%3").arg(static_cast<int>(lit_)).arg(static_cast<int>(held_)).arg(down_ ? 1 : 0);
}

// The style option a tool button fills in, in the button's own coordinates. The buttons never hold
// the focus, whatever the field does.
void SpinButtons::paintButton(QPainter& painter, Button button) const {
    const QRect place = rect(button);
    QStyleOptionToolButton option;
    option.initFrom(&field_);
    option.rect = QRect(QPoint(), place.size());
    option.palette = sharedPalette(buttonPalette(field_.palette()));
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const bool sunken = held_ == button && down_;
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    option.subControls = QStyle::SC_ToolButton;
    if (lit_ == button) {
        option.state |= QStyle::State_MouseOver;
        option.activeSubControls = QStyle::SC_ToolButton;
    }
    if (sunken) option.activeSubControls = QStyle::SC_ToolButton;
    option.arrowType = button == Button::Up ? Qt::UpArrow : Qt::DownArrow;
    option.features = QStyleOptionToolButton::Arrow | QStyleOptionToolButton::PopupDelay;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    const int iconSide = field_.style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, &field_);
    option.iconSize = QSize(iconSide, iconSide);
    option.pos = place.topLeft();
    option.font = field_.font();
    painter.save();
    painter.translate(place.topLeft());
    field_.style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &field_);
    painter.restore();
}

// A button steps at once when pressed, and again at every repeat while it stays down. The mouse
// leaving the held button lets it up until the mouse comes back, which steps once more.
bool SpinButtons::press(const QPoint& pos) {
    const Button button = at(pos);
    if (button == Button::None) return false;
    held_ = button;
    setDown(true);
    return true;
}

bool SpinButtons::move(const QPoint& pos) {
    if (held_ == Button::None) return false;
    const bool onButton = rect(held_).contains(pos);
    if (onButton != down_) setDown(onButton);
    return true;
}

bool SpinButtons::release(const QPoint& pos) {
    if (held_ == Button::None) return false;
    letUp();
    light(at(pos));
    return true;
}

bool SpinButtons::repeat(int timerId) {
    if (timerId != repeat_.timerId()) return false;
    repeat_.start(kRepeatIntervalMs, &field_);
    if (down_) step_(held_ == Button::Up);
    return true;
}

void SpinButtons::setDown(bool down) {
    const Button held = held_;
    down_ = down;
    field_.update(rect(held));
    if (!down) {
        repeat_.stop();
        return;
    }
    repeat_.start(kRepeatDelayMs, &field_);
    step_(held == Button::Up);
}

void SpinButtons::letUp() {
    if (held_ == Button::None) return;
    repeat_.stop();
    field_.update(rect(held_));
    held_ = Button::None;
    down_ = false;
}

void SpinButtons::light(Button button) {
    if (button == lit_) return;
    field_.update(rect(lit_));
    lit_ = button;
    field_.update(rect(lit_));
}
