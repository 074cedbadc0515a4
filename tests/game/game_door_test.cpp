// The door into a game: a move's steps come out in the order the player sees them, each message
// over the game as it stood when it opened, and nothing waits inside a rule.
#include <gtest/gtest.h>

#include "game_door.h"
#include "saved_game.h"
#include "scripted_platform.h"

namespace pilvo::testing {
namespace {

class Door : public ::testing::Test {
protected:
    Door() { door.play(PlayerInput::show()); }

    // The draws that make the next throw show these faces (a die never shows its old face).
    void throwFaces(int a, int b, int c) {
        from(sheet).faces(a % 6 + 1, b % 6 + 1, c % 6 + 1).applyTo(sheet);
        queueFaces(platform, {a, b, c});
        door.play(PlayerInput::button());
    }
    static const std::string& caption(const SheetView& view, const char* label) {
        for (std::size_t i = 0; i < kLabels.size(); ++i) {
            if (kLabels[i] == label) return view.labels[i].caption;
        }
        throw std::invalid_argument(label);
    }

    ScriptedPlatform platform;
    GameDoor door{platform};
    Tsheet& sheet = door.sheet();
};

TEST_F(Door, ARethrowIsShownOverTheNewDiceBeforeTheMoneyMoves) {
    throwFaces(2, 3, 6);
    door.play(PlayerInput::die(3));
    queueFaces(platform, {4, 1});
    const Outcome ok = door.play(PlayerInput::button());

    ASSERT_EQ(ok.steps.size(), 2U);
    const SheetView& open = ok.steps[0].view;
    EXPECT_EQ(ok.steps[0].message, "The two dices have been rethrown.\r\nTheir new values are 4,1.");
    EXPECT_EQ(open.dice[0].face, 4);
    EXPECT_EQ(open.dice[1].face, 1);
    EXPECT_TRUE(open.dice[2].isBoss());
    EXPECT_EQ(caption(open, "lcurrent"), "Current Round: $1990");
    EXPECT_EQ(open.report, "Rethrown: die 1 shows 4, die 2 shows 1.");

    // (4, 1) pays -10 + 6 + 6; then the fee of 10.
    const SheetView& after = ok.steps[1].view;
    EXPECT_EQ(ok.steps[1].message, "");
    EXPECT_EQ(caption(after, "lcurrent"), "Current Round: $1982");
    EXPECT_EQ(caption(after, "lround"), "Round: 2");
    EXPECT_FALSE(after.dice[2].isBoss());
    EXPECT_EQ(after.status, "Place Bets and Throw Dice");
    EXPECT_EQ(after.report, "You won $2 in round 1. After the next round's fee of $10 you have $1982. "
                            "The bank has $50018. Place Bets and Throw Dice.");
    EXPECT_FALSE(ok.quits);
    EXPECT_EQ(door.view().report, "") << "a round is told once";
}

TEST_F(Door, TheEndOfAGameIsToldThenANewGameIsShown) {
    // 13 left: a loss of 1 leaves 12, short of the fee and three stakes of 1.
    from(sheet).money(13, 51987).applyTo(sheet);
    enter(sheet, [&](BetEntry& e) { e.BetAmt1.setValue(1); });
    enter(sheet, [&](BetEntry& e) { e.BetAmt2.setValue(1); });
    enter(sheet, [&](BetEntry& e) { e.BetAmt3.setValue(1); });
    throwFaces(2, 3, 5);
    door.play(PlayerInput::die(2));  // boss 3: (2, 5) pays -1 + 1 - 1 on Even, Even, Different
    platform.queue({0});              // no taunt before the message
    const Outcome ok = door.play(PlayerInput::button());

    ASSERT_EQ(ok.steps.size(), 2U);
    EXPECT_EQ(ok.steps[0].message, "You lost! Try Again.\r\n");
    EXPECT_EQ(ok.steps[0].view.report, "You lost $1 in round 1. You have $12. The bank has $51988.");
    EXPECT_EQ(caption(ok.steps[1].view, "lcurrent"), "Current Round: $1990");
    EXPECT_EQ(caption(ok.steps[1].view, "lround"), "Round: 1");
    EXPECT_EQ(ok.steps[1].message, "");
}

TEST_F(Door, QuittingWaitsForItsMessage) {
    for (const int draw : {1, 0}) {
        platform.queue({draw});
        const Outcome exit = door.play(PlayerInput::menu("Exit1"));
        EXPECT_TRUE(exit.quits);
        EXPECT_FALSE(platform.terminated) << "the front end ends the program, once the messages are closed";
        ASSERT_EQ(exit.steps.size(), draw == 1 ? 2U : 1U);
        if (draw == 1) {
            EXPECT_EQ(exit.steps[0].message, "Is there is fire, I don't know about?");
        }
    }
    EXPECT_TRUE(platform.messages.empty()) << "messages come out of the door, not through the machine";
}

TEST_F(Door, AMoveNamingNothingChangesNothing) {
    const SheetView before = door.view();
    const Outcome refused = door.play(PlayerInput::die(4));
    EXPECT_FALSE(refused.accepted);
    ASSERT_EQ(refused.steps.size(), 1U);
    EXPECT_EQ(refused.steps[0].view, before);
}

TEST_F(Door, ASavedGameGoesOnWithTheSameSteps) {
    throwFaces(6, 2, 2);
    door.play(PlayerInput::die(1));
    const std::string text = door.save();
    ScriptedPlatform samePlatform;
    GameDoor loaded(samePlatform);
    ASSERT_TRUE(loaded.load(text));
    EXPECT_EQ(loaded.view(), door.view());
    for (ScriptedPlatform* p : {&platform, &samePlatform}) queueFaces(*p, {3, 4});
    EXPECT_EQ(loaded.play(PlayerInput::button()).steps, door.play(PlayerInput::button()).steps);
}

// The focus: the first list when the window opens and when the menu starts a new game; the button
// as the refuge while it is enabled, and no refuge while the player must click a die.
TEST_F(Door, NewGamesFocusTheFirstListAndTheButtonIsTheRefuge) {
    ScriptedPlatform other;
    GameDoor opened{other};
    EXPECT_EQ(opened.play(PlayerInput::show()).focus, "Bet1");
    EXPECT_EQ(door.play(PlayerInput::menu("BigBucks1")).focus, "Bet1");
    EXPECT_EQ(door.play(PlayerInput::menu("New1")).focus, "Bet1");
    EXPECT_EQ(door.play(PlayerInput::menu("Quote1")).focus, "");
    EXPECT_EQ(door.play(PlayerInput::menu("Nothing1")).focus, "");
    EXPECT_EQ(door.view().focusRefuge, "Button1");
    throwFaces(2, 3, 5);
    EXPECT_EQ(door.view().focusRefuge, "") << "the player's turn: a die must be clicked first";
    const Outcome chosen = door.play(PlayerInput::die(1));
    EXPECT_EQ(chosen.focus, "");
    EXPECT_EQ(chosen.steps.back().view.focusRefuge, "Button1");
}

}  // namespace
}  // namespace pilvo::testing
