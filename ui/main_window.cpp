// The window builds its controls at their fixed places, draws the game's view into them, and
// turns the player's clicks, picks, keys and menu commands into moves.
#include "main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

#include "bet_list.h"
#include "die_art.h"
#include "die_widget.h"
#include "main_menu.h"
#include "menu_table.h"
#include "messages.h"
#include "spin_field_widget.h"
#include "status_line.h"
#include "window_layout.h"
#include "window_table.h"

namespace {

// Names the widget, puts it at its place and gives it its hint.
template <typename W>
W* placed(W* widget, const QString& name) {
    window_layout::place(*widget, name);
    return widget;
}

using window_layout::qs;

// The size QLabel::sizeHint() works out for a plain, frameless, left-aligned label in one text
// layout where the hint takes three. A text with '&' may underline a mnemonic; Qt sizes that one.
// A text longer than the label's room breaks into lines there (window_table.h).
void sizeToText(QLabel* label) {
    if (label->text().contains(u'&')) {
        label->adjustSize();
        return;
    }
    const pilvo::LabelRoom& room = window_layout::roomOf(label->objectName());
    const int flags = Qt::AlignLeft | Qt::TextExpandTabs;
    QSize size = label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label->text()).size();
    const bool wraps = size.width() > room.rightmost - room.leftmost;
    if (label->wordWrap() != wraps) label->setWordWrap(wraps);
    if (wraps) size = label->fontMetrics().boundingRect(0, 0, room.rightmost - room.leftmost, 2000,
                                                         flags | Qt::TextWordWrap, label->text()).size();
    label->resize(size);
}

// Each label at its place, or as far left as its text needs within its room, a label broken into
// lines with its middle where the one line's was, and below the label above it.
void placeLabels(const std::vector<QLabel*>& labels) {
    for (QLabel* label : labels) {
        const pilvo::ControlPlace& place = window_layout::placeOf(label->objectName());
        const pilvo::LabelRoom& room = window_layout::roomOf(label->objectName());
        const int left = std::clamp(room.rightmost - label->width(), room.leftmost, place.left);
        int top = label->wordWrap() ? place.top + (place.height - label->height()) / 2 : place.top;
        if (!room.above.empty()) {
            const QLabel* above = labels[pilvo::labelIndex(room.above)];
            top = std::max(top, above->y() + above->height() + 1);
        }
        label->move(left, top);
    }
}

// Whether the label's text changed.
bool showLabel(QLabel* label, const pilvo::LabelModel& model) {
    const QString text = qs(model.caption);
    const bool changed = label->text() != text;
    if (changed) label->setText(text);
    label->setEnabled(model.enabled);
    label->setVisible(model.visible);
    return changed;
}

// A screen reader reads a list's label and hint on the focus, not the entry it shows: the
// description starts with the entry.
void showList(BetList* list, const pilvo::ListModel& model) {
    QStringList items;
    for (const std::string& item : model.items) items << qs(item);
    const QSignalBlocker quiet(list);
    list->setEntries(items);
    list->setCurrentIndex(model.selected);
    list->setAccessibleDescription(list->currentText().simplified() + QLatin1String(". ") + list->toolTip());
    list->setEnabled(model.enabled);
    list->setVisible(model.visible);
}

}  // namespace

MainWindow::MainWindow(pilvo::GameDoor& door, pilvo::Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      door_(door), platform_(platform) {
    setWindowTitle(QStringLiteral("Pilvo Dice"));
    // One face for the whole window, menu bar and status line included; the labels add its bold.
    setFont(window_layout::windowFont());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(window_layout::kClientWidth, window_layout::kClientHeight);
    QPalette green = client->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    client->setPalette(green);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    buildLabels(client);
    buildDice(client);
    buildBetRows(client);
    buildButtonAndStatus(client);
    buildDiceKeys();
    buildTabOrder();
    buildLabelBuddies();
    buildMainMenu(*menuBar(), [this](const std::string& item) { play(pilvo::PlayerInput::menu(item)); });
    const char* const levels[] = {"LittleGame1", "Intermediate1", "BigBucks1"};
    for (std::size_t i = 0; i < levels_.size(); ++i)
        levels_[i] = menuBar()->findChild<QAction*>(QLatin1String(levels[i]));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
}

// A focused field leaves as its window is torn down; by then there is no window to play it on.
MainWindow::~MainWindow() {
    for (SpinFieldWidget* field : fields_) field->stopSending();
}

void MainWindow::buildLabels(QWidget* client) {
    const QFont bold = window_layout::labelFont();
    for (const std::string_view name : pilvo::kLabels) {
        auto* label = placed(new QLabel(client), QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
        label->setFont(bold);
        label->setTextFormat(Qt::PlainText);
        labels_.push_back(label);
    }
}

void MainWindow::buildDice(QWidget* client) {
    for (int n = 1; n <= 3; ++n) {
        auto* die = placed(new DieWidget(client), QStringLiteral("Dice%1").arg(n));
        connect(die, &DieWidget::clicked, this, [this, n] { play(pilvo::PlayerInput::die(n)); });
        dice_[static_cast<std::size_t>(n - 1)] = die;
    }
}

void MainWindow::buildBetRows(QWidget* client) {
    for (int c = 1; c <= 3; ++c) {
        auto* list = placed(new BetList(client), QStringLiteral("Bet%1").arg(c));
        list->setEditable(false);
        list->setMaxVisibleItems(10);
        // The entry picked is told at once, as the arrow keys pick without opening the list.
        connect(list, &QComboBox::activated, this, [this, c, list](int index) {
            play(pilvo::PlayerInput::pick(c, index));
            status_->announce(list->currentText().simplified());
        });
        lists_[static_cast<std::size_t>(c - 1)] = list;
    }
    for (const auto& [name, model] : pilvo::kSpinFields) {
        auto* field = new SpinFieldWidget([this](const pilvo::PlayerInput& move) { play(move); }, client);
        placed(field, QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
        field->setHint(field->toolTip());
        fields_.push_back(field);
    }
}

void MainWindow::buildButtonAndStatus(QWidget* client) {
    button_ = placed(new QPushButton(client), QStringLiteral("Button1"));
    button_->setAutoDefault(false);
    button_->installEventFilter(this);
    connect(button_, &QPushButton::clicked, this, [this] { play(pilvo::PlayerInput::button()); });
    status_ = placed(new StatusLine(client), QStringLiteral("Stat"));
}

// While the player chooses the boss, the keys 1, 2 and 3 click the dice, which never take the focus.
void MainWindow::buildDiceKeys() {
    for (int n = 1; n <= 3; ++n) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_0 + n), this);
        connect(key, &QShortcut::activated, this, [this, n] { dice_[static_cast<std::size_t>(n - 1)]->press(); });
        diceKeys_[static_cast<std::size_t>(n - 1)] = key;
    }
}

void MainWindow::buildTabOrder() {
    QWidget* previous = nullptr;
    for (const std::string_view name : pilvo::kTabOrder) {
        QWidget* widget = control(name);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* MainWindow::control(std::string_view name) const { return centralWidget()->findChild<QWidget*>(qs(name)); }

// Each list and expected-value field is labelled by the text beside it, for assistive technology.
void MainWindow::buildLabelBuddies() {
    const std::pair<const char*, const char*> buddies[] = {
        {"Label1", "Bet1"},   {"Label2", "Bet2"},   {"Label3", "Bet3"},
        {"Label4", "Value1"}, {"Label6", "Value2"}, {"Label7", "Value3a"},
    };
    for (const auto& [label, control] : buddies) {
        centralWidget()->findChild<QLabel*>(QLatin1String(label))->setBuddy(
            centralWidget()->findChild<QWidget*>(QLatin1String(control)));
    }
    nameFields();
}

// A field is named as the window table says; its hint, a whole sentence, is read after the name
// as the field's description.
void MainWindow::nameFields() {
    const pilvo::SheetView view = pilvo::viewOf(door_.sheet().state());
    for (const pilvo::FieldName& name : pilvo::kFieldNames) {
        const std::size_t i = pilvo::labelIndex(name.label);
        const std::string& caption = view.labels[i].caption;
        auto* widget = centralWidget()->findChild<SpinFieldWidget*>(qs(name.field));
        widget->setLabel(labels_[i]);
        widget->setAccessibleName(qs(caption).trimmed() + qs(pilvo::tr(name.suffix)));
    }
}

// The steps of a move, in order: each message over the game as it stood when the message opened,
// then the game after the move.
void MainWindow::play(const pilvo::PlayerInput& move) {
    const pilvo::Outcome outcome = door_.play(move);
    // A field left as the drawing in progress moves the focus: that drawing shows the result.
    if (drawing_) {
        leftWhileDrawing_ = true;
        return;
    }
    for (const pilvo::Step& step : outcome.steps) {
        draw(step.view, step.message.empty());
        if (!step.message.empty()) platform_.ShowMessage(step.message);
    }
    if (!outcome.focus.empty()) control(outcome.focus)->setFocus(Qt::OtherFocusReason);
    if (outcome.quits) platform_.Terminate();
}

void MainWindow::refresh() { draw(door_.view(), true); }

// Moving the focus off a control that closes makes a field leave, a move of its own; in the view
// of the game as it stands (not in one of a message, which shows a moment passed) the drawing
// then shows the game after that move, still telling the round of the view it was given.
void MainWindow::draw(pilvo::SheetView view, bool standing) {
    const QScopedValueRollback busy(drawing_, true);
    parkFocusBeforeClosing(view);
    if (standing && std::exchange(leftWhileDrawing_, false)) {
        std::string report = std::move(view.report);
        view = door_.view();
        view.report = std::move(report);
    }
    bool relabelled = false;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (!showLabel(labels_[i], view.labels[i])) continue;
        sizeToText(labels_[i]);
        relabelled = true;
    }
    // A label pushed down by the one above it moves with it, so all are placed again.
    if (relabelled) placeLabels(labels_);
    for (std::size_t n = 0; n < dice_.size(); ++n) dice_[n]->showModel(view.dice[n]);
    for (std::size_t c = 0; c < lists_.size(); ++c) showList(lists_[c], view.lists[c]);
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->show(view.fields[i]);
    button_->setText(qs(view.button.caption));
    button_->setEnabled(view.button.enabled);
    const QString caption = button_->text();
    const QString report = qs(view.report);
    status_->setText(qs(view.status), report);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        levels_[i]->setText(qs(view.levels[i].caption));
        levels_[i]->setChecked(view.levels[i].checked);
    }
    for (QShortcut* key : diceKeys_) key->setEnabled(view.bossKeys);
    const bool focusGiven = focusButtonWhenNothingHasFocus(view);
    tellScreenReaders(report, button_->hasFocus() && (focusGiven || caption != button_->text()));
}

// The round's report, and the button's caption when the button has the focus with a new caption
// or has just been given it, told once in one message: a screen reader speaks neither the status
// line's name nor the new caption of a button it already stands on, and a second message would
// cut the first one short.
void MainWindow::tellScreenReaders(const QString& report, bool captionChanged) {
    QStringList told;
    if (!report.isEmpty()) told << report;
    if (captionChanged) {
        // TRANSLATORS: told by a screen reader when the focused button changes its caption.
        const std::string caption = QString(button_->text()).remove(u'&').toStdString();
        told << qs(pilvo::fill(pilvo::tr("{caption} button."), {{"caption", caption}}));
    }
    if (!told.isEmpty()) status_->announce(told.join(u' '));
}

// A keyboard player is never left without a control to press: once the button opens again (after
// a boss is chosen, by either side) and no open control has the focus, the button takes it.
// Returns whether it did.
bool MainWindow::focusButtonWhenNothingHasFocus(const pilvo::SheetView& view) {
    const QWidget* focused = focusWidget();
    const bool open = focused && focused->isEnabled() && focused->isVisibleTo(this);
    if (view.focusRefuge.empty() || open) return false;
    control(view.focusRefuge)->setFocus(Qt::OtherFocusReason);
    return true;
}

// Enter and Return press the focused button, as Space does.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == button_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat()) button_->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Qt hands the focus on when its control is disabled or hidden, which could enter an amount field
// and raise its focus event, a rule the player never asked for. Instead the focus goes where the
// view says.
void MainWindow::parkFocusBeforeClosing(const pilvo::SheetView& view) {
    QWidget* focused = QApplication::focusWidget();
    while (focused && focused->parentWidget() != centralWidget()) focused = focused->parentWidget();
    if (!focused || staysOpen(focused, view)) return;
    if (view.focusRefuge.empty())
        QApplication::focusWidget()->clearFocus();
    else
        control(view.focusRefuge)->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::staysOpen(QWidget* control, const pilvo::SheetView& view) const {
    if (control == button_) return view.button.enabled;
    for (std::size_t c = 0; c < lists_.size(); ++c) {
        if (control == lists_[c]) return view.lists[c].enabled && view.lists[c].visible;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (control == fields_[i]) return view.fields[i].enabled && view.fields[i].visible;
    }
    return true;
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
