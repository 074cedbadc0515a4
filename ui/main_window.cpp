// The window builds its controls from the game's table of them, draws each step of the game's door
// into them, and turns the player's clicks, picks, keys and menu commands into moves.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#include "bet_list.h"
#include "die_art.h"
#include "die_widget.h"
#include "game_button.h"
#include "laid_out_label.h"
#include "machine.h"
#include "main_menu.h"
#include "menu_table.h"
#include "messages.h"
#include "spin_field_widget.h"
#include "status_line.h"
#include "text_fit.h"
#include "window_layout.h"
#include "window_table.h"

namespace {

using window_layout::qs;

using pilvo::kButtonId;
using pilvo::kDieIds;
using pilvo::kFieldIds;
using pilvo::kLabelIds;
using pilvo::kListIds;
using pilvo::kStatusId;

// The game's name of a key, or none for a modifier pressed alone.
pilvo::Key keyOf(const QKeyEvent& event) {
    static const std::pair<int, const char*> named[] = {
        {Qt::Key_Tab, "Tab"},           {Qt::Key_Backtab, "Tab"},       {Qt::Key_Return, "Enter"},
        {Qt::Key_Enter, "Enter"},       {Qt::Key_Space, "Space"},       {Qt::Key_Escape, "Escape"},
        {Qt::Key_Up, "Up"},             {Qt::Key_Down, "Down"},         {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},       {Qt::Key_Home, "Home"},         {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "PageUp"},     {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Delete, "Delete"},     {Qt::Key_Insert, "Insert"},
    };
    pilvo::Key key;
    const int code = event.key();
    for (const auto& [qt, name] : named) {
        if (qt == code) key.name = name;
    }
    if (key.name.empty() && code >= Qt::Key_F1 && code <= Qt::Key_F12) key.name = "F" + std::to_string(code - Qt::Key_F1 + 1);
    if (key.name.empty() && !event.text().isEmpty() && event.text().at(0).isPrint()) key.name = event.text().toStdString();
    if (code >= Qt::Key_A && code <= Qt::Key_Z) key.letter = static_cast<char>('a' + (code - Qt::Key_A));
    if (code >= Qt::Key_0 && code <= Qt::Key_9) key.letter = static_cast<char>('0' + (code - Qt::Key_0));
    if (key.name.empty() && key.letter != 0) key.name = std::string(1, key.letter);
    const Qt::KeyboardModifiers held = event.modifiers();
    key.shift = held & Qt::ShiftModifier || code == Qt::Key_Backtab;
    key.alt = held & Qt::AltModifier;
    key.ctrl = held & Qt::ControlModifier;
    key.meta = held & Qt::MetaModifier;
    key.repeat = event.isAutoRepeat();
    return key;
}

// The widget a player's focus lands in stands for its control: a field's edit box for its field.
QWidget* controlOf(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && !widget->objectName().isEmpty() && pilvo::controlNamed(widget->objectName().toStdString())) return widget;
    if (widget && qobject_cast<SpinFieldWidget*>(widget->parentWidget())) return widget->parentWidget();
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(pilvo::GameDoor& door, Machine& machine, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      door_(door), machine_(machine), labelLayouts_(window_layout::labelFont()) {
    setWindowTitle(QStringLiteral("Pilvo Dice"));
    // One face for the whole window, menu bar and status line included; the labels add its bold.
    setFont(window_layout::windowFont());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(pilvo::kClientWidth, pilvo::kClientHeight);
    QPalette green = client->palette();
    const pilvo::Rgb colour = pilvo::kClientColour;
    green.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    client->setPalette(green);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    buildControls(client);
    buildTabOrder();
    buildMainMenu(*menuBar(), [this](const std::string& item) { play(pilvo::PlayerInput::menu(item)); });
    std::size_t level = 0;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        for (const pilvo::MenuItem& item : menu.items) {
            if (item.level) levels_[level++] = menuBar()->findChild<QAction*>(qs(item.name));
        }
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);
    // Nothing is drawn until the window first shows, which starts the game.
}

// A focused field leaves as its window is torn down; by then there is no window to play it on.
MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    for (SpinFieldWidget* field : fields_) field->stopSending();
}

// Each control of the game's table at its place, named and with its hint.
void MainWindow::buildControls(QWidget* client) {
    labels_.resize(pilvo::kLabels.size());
    captions_.resize(pilvo::kLabels.size());
    fields_.resize(pilvo::kSpinFields.size());
    const auto send = [this](const pilvo::PlayerInput& move) { play(move); };
    for (const pilvo::Control& c : pilvo::kControls) {
        const QString name = qs(c.name);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case pilvo::ControlKind::Label: {
            auto* label = new LaidOutLabel(labelLayouts_, client);
            label->setFont(labelLayouts_.font());
            labels_[pilvo::labelIndex(c.name)] = label;
            widget = label;
            break;
        }
        case pilvo::ControlKind::Die: {
            auto* die = new DieWidget(client);
            const int n = name.back().digitValue();
            connect(die, &DieWidget::clicked, this, [this, n] { play(pilvo::PlayerInput::die(n)); });
            dice_[static_cast<std::size_t>(n - 1)] = die;
            widget = die;
            break;
        }
        case pilvo::ControlKind::List: {
            auto* list = new BetList(client);
            const int n = name.back().digitValue();
            list->setEditable(false);
            list->setMaxVisibleItems(10);
            connect(list, &QComboBox::activated, this, [this, n](int index) {
                if (!drawing_) play(pilvo::PlayerInput::pick(n, index));
            });
            lists_[static_cast<std::size_t>(n - 1)] = list;
            widget = list;
            break;
        }
        case pilvo::ControlKind::Field: {
            auto* field = new SpinFieldWidget(send, client);
            for (std::size_t i = 0; i < pilvo::kSpinFields.size(); ++i) {
                if (pilvo::kSpinFields[i].first == c.name) fields_[i] = field;
            }
            widget = field;
            break;
        }
        case pilvo::ControlKind::Button:
            button_ = new GameButton(client);
            button_->setAutoDefault(false);
            connect(button_, &QPushButton::clicked, this, [this] { play(pilvo::PlayerInput::button()); });
            widget = button_;
            break;
        case pilvo::ControlKind::StatusLine:
            status_ = new StatusLine(client);
            widget = status_;
            break;
        }
        widget->setObjectName(name);
        widget->setGeometry(c.left, c.top, c.width, c.height);
        if (!c.hint.empty()) {
            widget->setToolTip(qs(pilvo::tr(c.hint)));
            widget->setAccessibleName(qs(pilvo::tr(c.hint)));
        }
        if (c.tab < 0) widget->setFocusPolicy(Qt::NoFocus);
    }
    // Each list and expected value is labelled by the text beside it, for assistive technology.
    for (const pilvo::Control& c : pilvo::kControls) {
        if (c.labelledBy.empty()) continue;
        auto* label = labels_[pilvo::labelIndex(c.labelledBy)];
        if (c.kind == pilvo::ControlKind::List || c.nameSuffix.empty()) label->setBuddy(control(c.name));
        if (auto* field = qobject_cast<SpinFieldWidget*>(control(c.name))) field->setLabel(label);
    }
}

// Tab is the game's; the chain is there for what else walks the controls in order.
void MainWindow::buildTabOrder() {
    QWidget* previous = nullptr;
    for (const int id : pilvo::kTabOrder) {
        QWidget* widget = control(pilvo::kControls[static_cast<std::size_t>(id)].name);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* MainWindow::control(std::string_view name) const { return centralWidget()->findChild<QWidget*>(qs(name)); }

QWidget* MainWindow::focusTarget(int id) const {
    return id < 0 ? nullptr : control(pilvo::kControls[static_cast<std::size_t>(id)].name);
}

void MainWindow::play(const pilvo::PlayerInput& move) {
    // What the window does while it draws is its drawing, not the player's.
    if (drawing_) return;
    present(door_.play(move));
}

// The first step now; a message stays open until the player closes it, which shows the next.
void MainWindow::present(const pilvo::Outcome& outcome) {
    if (outcome.help) machine_.showHelp();
    if (!outcome.openMenu.empty()) openMenu(qs(outcome.openMenu));
    if (outcome.steps.empty()) return;
    const pilvo::Step& step = outcome.steps.front();
    draw(step);
    if (!step.message.empty()) {
        // With no window manager, nothing else hands the keyboard back to the window once it closes.
        machine_.showMessage(qs(step.message), [this] {
            activateWindow();
            play(pilvo::PlayerInput::closeMessage());
        });
        return;
    }
    if (outcome.quits) machine_.terminate();
}

// Opened by the keyboard, a menu starts on its first item, as its access letter would open it.
void MainWindow::openMenu(const QString& name) {
    auto* menu = menuBar()->findChild<QMenu*>(name);
    if (!menu) return;
    menuBar()->setActiveAction(menu->menuAction());
    if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
}

void MainWindow::refresh() {
    pilvo::Step step = door_.shown();
    step.view.announce.clear();
    step.view.report.clear();
    step.changed = pilvo::ViewChanges::all();
    draw(step);
}

// Only the controls the step changed are touched, so that the others are neither drawn again nor
// told anew to assistive technology.
void MainWindow::draw(const pilvo::Step& step) {
    const QScopedValueRollback busy(drawing_, true);
    const pilvo::SheetView& view = step.view;
    // A window that has drawn nothing yet draws all.
    const pilvo::ViewChanges changed = std::exchange(drawnOnce_, true) ? step.changed : pilvo::ViewChanges::all();
    // A field's new text is told while the field still has the focus, as it is left and clamped;
    // then the focus leaves a control before it closes, as Qt would hand it on to the next one.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (changed.control(kFieldIds[i])) fields_[i]->showText(view.fields[i]);
    }
    drawFocus(view);
    if (std::any_of(kLabelIds.begin(), kLabelIds.end(), [&changed](int id) { return changed.control(id); })) drawLabels(view);
    for (std::size_t n = 0; n < dice_.size(); ++n) {
        if (changed.control(kDieIds[n])) dice_[n]->showModel(view.dice[n]);
    }
    for (std::size_t c = 0; c < lists_.size(); ++c) {
        if (changed.control(kListIds[c])) lists_[c]->showModel(view.lists[c], changed.entries(c));
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (changed.control(kFieldIds[i])) fields_[i]->show(view.fields[i]);
    }
    if (changed.control(kButtonId)) {
        if (button_->text() != qs(view.button.caption)) button_->setText(qs(view.button.caption));
        button_->setEnabled(view.button.enabled);
    }
    if (changed.control(kStatusId) || !view.report.empty()) status_->setText(qs(view.status), qs(view.report));
    if (changed.levels) {
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            levels_[i]->setText(qs(view.levels[i].caption));
            levels_[i]->setChecked(view.levels[i].checked);
        }
    }
    if (view.tooltips != tooltips_) machine_.setTooltipsEnabled(tooltips_ = view.tooltips);
    drawFocus(view);
    if (!view.announce.empty()) announce(qs(view.announce), !step.message.empty());
}

// A screen reader drops what a window tells while it is not the active one, as while a message box
// closes: that waits until the window is active again, and is told after its focus. What comes
// with a message is told at once, before the message's box takes the screen reader's attention.
void MainWindow::announce(const QString& message, bool withMessage) {
    if (withMessage || isActiveWindow()) {
        status_->announce(message);
        return;
    }
    heldAnnouncement_ = heldAnnouncement_.isEmpty() ? message : heldAnnouncement_ + u' ' + message;
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !heldAnnouncement_.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { status_->announce(std::exchange(heldAnnouncement_, {})); }, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

// The labels' texts, fitted into their rooms when one of them changed.
void MainWindow::drawLabels(const pilvo::SheetView& view) {
    bool relabelled = false;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        relabelled |= captions_[i] != view.labels[i].caption;
        labels_[i]->setEnabled(view.labels[i].enabled);
        labels_[i]->setVisible(view.labels[i].visible);
    }
    if (!relabelled) return;
    const auto fits = pilvo::fitLabels(view.labels, labelLayouts_, QFontMetrics(window_layout::labelFont()).height());
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        QLabel* label = labels_[i];
        captions_[i] = view.labels[i].caption;
        label->setText(qs(fits[i].text));
        label->setGeometry(fits[i].left, fits[i].top, fits[i].width, fits[i].height);
    }
}

// The focus where the view puts it, or on no control; a control that is not open yet takes it
// once it is, and until then nothing has it. The window keeps its focus while a message or another
// window is in front.
void MainWindow::drawFocus(const pilvo::SheetView& view) {
    QWidget* target = focusTarget(view.focus);
    QWidget* held = focusWidget();
    if (controlOf(held) == target && (target || !held)) return;
    if (target && target->isEnabled() && target->isVisibleTo(this)) {
        target->setFocus(Qt::OtherFocusReason);
    } else if (held) {
        held->clearFocus();
    }
}

bool MainWindow::isOurs(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    // An event passed on to a parent is the same event: it is taken where it was first sent.
    QWidget* focused = QApplication::focusWidget();
    return focused ? widget == focused : widget == this;
}

// Every key pressed in the window goes to the game, which says whether the focused control's own
// handling has it.
bool MainWindow::keyPressed(QObject* watched, QKeyEvent* event) {
    if (!isOurs(watched) || drawing_) return false;
    const pilvo::Key key = keyOf(*event);
    if (key.name.empty()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, the key comes as a key press rather than as a shortcut of the menu bar's.
        if (door_.keyUse(key) == pilvo::KeyDoes::Pass) return false;
        event->accept();
        return true;
    }
    const pilvo::Outcome outcome = door_.play(pilvo::PlayerInput::press(key));
    if (outcome.key == pilvo::KeyDoes::Pass) return false;
    if (outcome.key == pilvo::KeyDoes::Refuse) QApplication::beep();
    present(outcome);
    return true;
}

// A click that gives a control the focus is the player's move; the window's own focus changes, a
// window coming back to the front and a menu closing are not.
void MainWindow::focusEntered(QObject* watched, Qt::FocusReason reason) {
    if (drawing_ || reason != Qt::MouseFocusReason) return;
    QWidget* widget = controlOf(watched);
    if (!widget || widget->window() != this) return;
    if (focusTarget(door_.view().focus) == widget) return;
    play(pilvo::PlayerInput::focus(widget->objectName().toStdString()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (keyPressed(watched, static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn: focusEntered(watched, static_cast<QFocusEvent*>(event)->reason()); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        play(pilvo::PlayerInput::show());
        centreOnScreen();
        if (!iconAfterFirstFrame_) showIcon(QIcon());
    }
    QMainWindow::showEvent(event);
}

void MainWindow::setIconAfterFirstFrame(std::function<QIcon()> load) { iconAfterFirstFrame_ = std::move(load); }

// The window is painted before its controls and flushed after them, so the icon waits: a call
// queued here runs once the frame is out, and its timer puts the reading of the icon on the next
// pass of the event loop, behind whatever else the frame's pass handles (a single shot without
// delay would be one more queued call in this pass).
void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!iconAfterFirstFrame_) return;
    QMetaObject::invokeMethod(
        this,
        [this, load = std::exchange(iconAfterFirstFrame_, {})] {
            QTimer::singleShot(std::chrono::milliseconds(1), this, [this, load] { showIcon(load()); });
        },
        Qt::QueuedConnection);
}

// The installed icon is the application's, and so every window's; without one the game window
// paints its own.
void MainWindow::showIcon(const QIcon& installed) {
    if (!installed.availableSizes().isEmpty()) QApplication::setWindowIcon(installed);
    if (QApplication::windowIcon().availableSizes().isEmpty()) setWindowIcon(pilvo::art::windowIcon());
}

void MainWindow::centreOnScreen() {
    QRect placed = frameGeometry();
    placed.moveCenter(screen()->availableGeometry().center());
    move(placed.topLeft());
}
