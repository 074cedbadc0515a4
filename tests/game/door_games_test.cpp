// Long random games through the door, as a player meets the window: keys, clicks that give the
// focus, typing, picks, the menu and messages closed by the mouse or the keyboard. Whatever the
// player does, the focus is on a control that can hold it, the game's own invariants hold, and a
// game saved at any moment, messages open included, goes on in a new door exactly as the original.
// The door keeps its view up to date part by part: every step shows what a view built anew would,
// and says which controls changed, with the control the move came from.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "game_door.h"
#include "invariants.h"
#include "messages.h"
#include "saved_game.h"
#include "scripted_platform.h"

namespace pilvo {
// The controls changed by name, for a failure's message.
void PrintTo(const ViewChanges& changes, std::ostream* out) {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (changes.control(static_cast<int>(i))) *out << kControls[i].name << ' ';
    }
    for (std::size_t c = 0; c < kLists.size(); ++c) {
        if (changes.entries(c)) *out << kLists[c] << "'s entries ";
    }
    *out << (changes.levels ? "levels " : "") << (changes.focus ? "focus " : "") << (changes.tooltips ? "tooltips" : "");
}
}  // namespace pilvo

namespace pilvo::testing {
namespace {

std::uint64_t testSeed() {
    if (const char* fixed = std::getenv("PILVO_TEST_SEED")) return std::strtoull(fixed, nullptr, 10);
    return std::random_device{}();
}

Key key(std::string name, bool shift = false, bool alt = false, bool repeat = false) {
    Key k;
    k.name = std::move(name);
    k.letter = k.name.size() == 1 ? k.name[0] : 0;
    k.shift = shift;
    k.alt = alt;
    k.repeat = repeat;
    return k;
}

const Key kKeys[] = {
    key("Tab"),   key("Tab", true), key("Up"),   key("Down"),  key("Home"),        key("End"),
    key("Enter"), key("Enter", false, false, true), key("Space"), key("Escape"), key("1"), key("2"),
    key("3"),     key("4"),         key("7"),    key("a"),     key("t", false, true), key("h", false, true),
    key("Backspace"),
};

const char* const kMenuItems[] = {"New1", "LittleGame1", "Intermediate1", "BigBucks1", "Quote1", "About1", "Rules1"};

// A player acting at random through the door, the choices drawn from its own source of chance.
class DoorPlayer {
public:
    DoorPlayer(GameDoor& door, RandomSource& choices) : door_(door), chooser_(choices) {}

    int pick(int n) { return chooser_.Random(n); }

    void act() {
        if (door_.messageOpen()) {
            if (pick(2) == 0) {
                door_.play(PlayerInput::closeMessage());
            } else {
                door_.play(PlayerInput::press(kKeys[pick(std::size(kKeys))]));
            }
            return;
        }
        switch (pick(9)) {
        case 0:
        case 1:
        case 2: door_.play(PlayerInput::press(kKeys[pick(std::size(kKeys))])); return;
        case 3: door_.play(PlayerInput::focus(std::string(kControls[static_cast<std::size_t>(pick(26))].name))); return;
        case 4: door_.play(PlayerInput::die(pick(3) + 1)); return;
        case 5:
            door_.play(PlayerInput::focus("Button1"));
            door_.play(PlayerInput::button());
            return;
        case 6: door_.play(PlayerInput::pick(pick(3) + 1, pick(10))); return;
        case 7: return typeSomething();
        default: door_.play(PlayerInput::menu(kMenuItems[pick(std::size(kMenuItems))])); return;
        }
    }

private:
    // Typing in the focused field, a few characters at the caret, which the field may refuse.
    void typeSomething() {
        const std::string_view focused = focusName(door_.view());
        if (!spinFieldNamed(focused)) return;
        static constexpr char kTyped[] = "0123456789+- 5x";
        std::string text;
        for (int n = pick(6); n > 0; --n) text += kTyped[pick(sizeof kTyped - 1)];
        door_.play(PlayerInput::edit(std::string(focused), text, text.size(), text.size()));
    }

    GameDoor& door_;
    RandomSource& chooser_;
};

class DoorGames : public ::testing::Test {
protected:
    DoorGames() : seed(testSeed()), platform(seed), chooser(seed ^ 0x9e3779b97f4a7c15U), player(door, chooser) {
        door.play(PlayerInput::show());
    }

    // The focus is where it can be: on no control only while none that takes it is open.
    std::string brokenFocus() const {
        const GameState& s = door.state();
        if (s.focus != kNoControl && !focusableIn(s, s.focus)) return "the focus is on a closed control";
        if (s.focus == kNoControl && focusableIn(s, controlId("Button1"))) return "the open button has no focus";
        for (const auto& [name, field] : kSpinFields) {
            if ((s.entry.*field).focused() != (s.focus == controlId(name))) return std::string(name) + " is marked focused wrongly";
        }
        return {};
    }

    std::string broken() {
        Tsheet sheet{platform};
        sheet.resume(door.state());
        const std::string rules = brokenInvariant(sheet, viewOf(door.state()).tooltips);
        return rules.empty() ? brokenFocus() : rules;
    }

    std::uint64_t seed;
    ScriptedPlatform platform;
    RandomSource chooser;
    GameDoor door{platform};
    DoorPlayer player;
};

TEST_F(DoorGames, TheFocusAndTheRulesHoldWhateverThePlayerDoes) {
    SCOPED_TRACE("PILVO_TEST_SEED=" + std::to_string(seed));
    platform.recording = false;
    for (int action = 0; action < 30000; ++action) {
        player.act();
        const std::string fault = broken();
        ASSERT_TRUE(fault.empty()) << fault << " after action " << action;
    }
}

TEST_F(DoorGames, AGameSavedAtAnyMomentGoesOnAsTheOriginal) {
    SCOPED_TRACE("PILVO_TEST_SEED=" + std::to_string(seed));
    platform.recording = false;
    int withMessages = 0;
    for (int save = 0; save < 300 || (withMessages < 20 && save < 3000); ++save) {
        for (int skip = player.pick(20); skip > 0; --skip) player.act();
        const std::string text = door.save();
        withMessages += door.messageOpen();
        ScriptedPlatform samePlatform = platform;
        RandomSource sameChooser = chooser;
        GameDoor loaded{samePlatform};
        loaded.play(PlayerInput::show());
        ASSERT_TRUE(loaded.load(text)) << text;
        ASSERT_EQ(loaded.save(), text);
        Step shown = door.shown();
        shown.view.report.clear();
        shown.view.announce.clear();
        shown.changed = ViewChanges::all();  // a loaded game is drawn anew
        ASSERT_EQ(loaded.shown(), shown) << text;
        DoorPlayer same{loaded, sameChooser};
        // What is told comes with each new step; until one comes, the loaded door tells nothing.
        bool newStep = false;
        for (int next = 0; next < 15; ++next) {
            const std::uint64_t before = loaded.generation();
            player.act();
            same.act();
            newStep |= loaded.generation() != before;
            ASSERT_EQ(saveGame(loaded.state()), saveGame(door.state())) << "action " << next << " after loading\n" << text;
            ASSERT_EQ(loaded.generation(), door.generation());
            Step expected = door.shown();
            if (!newStep) expected.view.report.clear(), expected.view.announce.clear(), expected.changed = ViewChanges::all();
            ASSERT_EQ(loaded.shown(), expected) << "action " << next << " after loading\n" << text;
        }
    }
    EXPECT_GE(withMessages, 20) << "games were saved with messages open";
}

// What differs between two views, control by control, as a front end would find comparing them.
ViewChanges differences(const SheetView& a, const SheetView& b) {
    ViewChanges changes;
    const auto note = [&changes](bool differ, std::string_view name) {
        if (differ) changes.mark(controlId(name));
    };
    for (std::size_t i = 0; i < kLabels.size(); ++i) note(a.labels[i] != b.labels[i], kLabels[i]);
    for (std::size_t i = 0; i < kDice.size(); ++i) note(a.dice[i] != b.dice[i], kDice[i]);
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        note(a.lists[i] != b.lists[i], kLists[i]);
        if (a.lists[i].items != b.lists[i].items) changes.listEntries |= static_cast<std::uint8_t>(1U << i);
    }
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) note(a.fields[i] != b.fields[i], kSpinFields[i].first);
    note(a.button != b.button, "Button1");
    note(a.status != b.status, "Stat");
    changes.levels = a.levels != b.levels;
    changes.focus = a.focus != b.focus;
    changes.tooltips = a.tooltips != b.tooltips;
    return changes;
}

SheetView withoutTold(SheetView view) {
    view.report.clear();
    view.announce.clear();
    return view;
}

// Played for long, in English and then in a language the game switches to mid-game, between
// moves: the steps of a move still showing its messages were made in the language before.
TEST_F(DoorGames, EveryStepShowsTheGameAsAViewBuiltAnewAndSaysWhatChanged) {
    SCOPED_TRACE("PILVO_TEST_SEED=" + std::to_string(seed));
    platform.recording = false;
    SheetView shown = door.view();
    bool switched = false;
    for (int action = 0; action < 20000; ++action) {
        if (action >= 10000 && !switched && !door.messageOpen()) {
            switched = true;
            std::ifstream in(PILVO_GERMAN_MO, std::ios::binary);
            const std::string german{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            useMessages(Messages::read(german));
            ASSERT_EQ(tr("Total of Normal Dice"), "Summe der normalen Würfel");
        }
        const std::uint64_t generation = door.generation();
        player.act();
        if (door.generation() == generation) continue;
        const Step& step = door.shown();
        // An action of two moves shows a step between them that is not looked at here.
        if (door.generation() == generation + 1) {
            // Every difference is marked; beyond them, only the one control the move came from,
            // which its toolkit may have changed, and the level marks or the focus; a list's
            // entries exactly when they changed.
            const ViewChanges differ = differences(shown, step.view);
            ViewChanges missed = differ;
            missed.controls &= ~step.changed.controls;
            missed.listEntries = static_cast<std::uint8_t>(missed.listEntries & ~step.changed.listEntries);
            missed.levels &= !step.changed.levels;
            missed.focus &= !step.changed.focus;
            missed.tooltips &= !step.changed.tooltips;
            ASSERT_FALSE(missed.any()) << "action " << action << ": " << ::testing::PrintToString(missed) << "not marked";
            ASSERT_LE(std::popcount(step.changed.controls & ~differ.controls), 1) << "action " << action;
            ASSERT_EQ(step.changed.tooltips, differ.tooltips) << "action " << action;
            // A list is filled again on its mark alone, which must not come for a pick or a state.
            ASSERT_EQ(step.changed.listEntries, differ.listEntries)
                << "action " << action << ": " << ::testing::PrintToString(step.changed);
        }
        if (!door.messageOpen()) {
            ASSERT_EQ(withoutTold(step.view), viewOf(door.state())) << "action " << action;
        }
        shown = step.view;
    }
    useMessages(std::nullopt);
}

}  // namespace
}  // namespace pilvo::testing
