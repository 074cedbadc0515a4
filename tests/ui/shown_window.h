// A game window shown and active, on scripted chance and a scripted machine, with its controls
// looked up by name.
#pragma once

#include <QApplication>
#include <QTest>

#include "machine.h"
#include "main_window.h"
#include "scripted_platform.h"
#include "state_builder.h"

namespace pilvo::testing {

// Records what the window asks of the machine; each message is closed at once, as a player would
// close it, unless the test holds them open.
class ScriptedMachine : public Machine {
public:
    std::vector<std::string> messages;
    std::vector<bool> tooltipSwitches;
    int helpShown = 0;
    bool terminated = false;
    bool holdMessages = false;
    std::function<void()> closeHeld;

    void showMessage(const QString& text, std::function<void()> closed) override {
        messages.push_back(text.toStdString());
        if (holdMessages)
            closeHeld = std::move(closed);
        else
            closed();
    }
    void setTooltipsEnabled(bool on) override { tooltipSwitches.push_back(on); }
    void showHelp() override { ++helpShown; }
    void terminate() override { terminated = true; }
};

struct ShownWindow {
    ScriptedPlatform platform;
    ScriptedMachine machine;
    GameDoor door{platform};
    MainWindow window{door, machine};

    ShownWindow() {
        window.show();
        window.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&window));
    }

    const GameState& state() const { return door.state(); }
    const BetEntry& entry() const { return door.state().entry; }
    const SheetView& view() const { return door.view(); }
    // Sets the game up as a test needs it and shows it.
    void resume(const StateBuilder& state) {
        door.resume(state.build());
        window.refresh();
    }
    // Changes the bets as entered, without the player's input and its events.
    template <typename Change>
    void enter(Change change) {
        GameState s = door.state();
        change(s.entry);
        resume(from(s));
    }
    // Gives a control the focus as a click or the keyboard would.
    void focusOn(const char* name, bool byKeyboard = false) { window.play(PlayerInput::focus(name, byKeyboard)); }

    template <typename W = QWidget>
    W* control(const QString& name) const {
        W* found = window.findChild<W*>(name);
        QTEST_ASSERT(found);
        return found;
    }

    // The key pressed where the focus is, or on the window when nothing has it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : QApplication::activeWindow(), key, modifiers);
    }
    // The focus moves on as the Tab key moves it.
    static void tab() { press(Qt::Key_Tab); }
    // The name of the control holding the focus (a field's edit box is part of its field).
    static QString focusName() {
        QWidget* widget = QApplication::focusWidget();
        while (widget && widget->objectName().isEmpty()) widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    }
};

}  // namespace pilvo::testing
