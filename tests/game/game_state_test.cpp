// A new game at each level: the money, the labels, the lists, and the controls back to betting.
#include <gtest/gtest.h>

#include "new_game.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

using StartOfGame = NewGame;

// The three levels run one after another on the same sheet, so each command must also clear what
// the level before it left behind. The figures tie the labels together: the first fee moves from
// the round's money to the bank, so at the lowest level $2000 becomes $1990 and the bank reads
// $50010, a fee of 10; the other two levels take 100 and 500.
TEST_F(StartOfGame, EachLevelSetsItsMoneyAndTakesTheFirstFee) {
    struct Case {
        // A pointer to a member function lets one loop drive all three menu handlers.
        void (Tsheet::*command)();
        const char* bank;
        const char* previous;
        const char* current;
        Money floor;
    };
    const Case cases[] = {
        {&Tsheet::LittleGame1Click, "Bank: $50010", "Previous Round: $2000", "Current Round: $1990", 100},
        {&Tsheet::Intermediate1Click, "Bank: $500100", "Previous Round: $10000", "Current Round: $9900", 1000},
        {&Tsheet::BigBucks1Click, "Bank: $1000500", "Previous Round: $15000", "Current Round: $14500", 1000},
    };
    for (const Case& c : cases) {
        (sheet.*c.command)();
        EXPECT_EQ(shown(sheet).labels[labelIndex("lbank")].caption, c.bank);
        EXPECT_EQ(shown(sheet).labels[labelIndex("lprevious")].caption, c.previous);
        EXPECT_EQ(shown(sheet).labels[labelIndex("lcurrent")].caption, c.current);
        EXPECT_EQ(shown(sheet).labels[labelIndex("lround")].caption, "Round: 1");
        EXPECT_EQ(sheet.state().bankFloor, c.floor);
        // Restarting must begin from the level's full money and take the fee once. Taken again on
        // top of the running game, it would leave $50020 in the bank at the lowest level.
        sheet.New1Click();
        EXPECT_EQ(shown(sheet).labels[labelIndex("lbank")].caption, c.bank) << "New keeps the level";
    }
}

TEST_F(StartOfGame, MenuChecksOnlyTheChosenLevel) {
    // Checked before any command, so the lowest level is already the ticked one when the test
    // begins.
    EXPECT_TRUE(shown(sheet).levels[0].checked);
    sheet.BigBucks1Click();
    EXPECT_EQ(sheet.state().level, 2);
    // With "or" inside EXPECT_FALSE, both other levels must be unticked for this to pass.
    EXPECT_FALSE(shown(sheet).levels[0].checked || shown(sheet).levels[1].checked);
    EXPECT_TRUE(shown(sheet).levels[2].checked);
    sheet.New1Click();
    EXPECT_TRUE(shown(sheet).levels[2].checked);
    sheet.LittleGame1Click();
    EXPECT_TRUE(shown(sheet).levels[0].checked && !shown(sheet).levels[2].checked);
}

TEST_F(StartOfGame, RestoresRatesMoodAndControls) {
    // Kind 9 brings up the expected total of the first bet, which gives the check on Value1 below
    // something to undo.
    sheet.pickBet(1, 9);
    // The house has chosen the second die: dice and bets locked.
    from(sheet).rate(3, 9, 5).mood(-7).roundNo(8).housesTurn().faces(2, 3, 4)
        .thrown(Phase::HouseChosen, 2).applyTo(sheet);
    // The locked position is confirmed first. If the builder had left the controls open, the
    // checks after New would pass without New doing anything.
    ASSERT_TRUE(shown(sheet).dice[1].isBoss() && !shown(sheet).dice[2].enabled && !shown(sheet).lists[0].enabled);
    sheet.New1Click();
    EXPECT_EQ(sheet.state().rates, kBaseRates);
    EXPECT_EQ(sheet.state().mood, 0);
    // The stored number counts from 0, while the label of a new game reads "Round: 1".
    EXPECT_EQ(sheet.state().roundNo, 0);
    EXPECT_FALSE(sheet.state().houseTurn || sheet.state().thrown());
    // Bets are numbered 1 to 3 by kind() and amount(), but the lists are an array from 0, hence c
    // - 1. The dice below follow the same pattern.
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(sheet.state().entry.kind(c), 0);
        EXPECT_TRUE(shown(sheet).lists[static_cast<std::size_t>(c - 1)].enabled && sheet.state().entry.amount(c).enabled);
        EXPECT_EQ(sheet.state().entry.amount(c).text(), "10");
    }
    for (int n = 1; n <= 3; ++n) {
        // The faces were 2, 3 and 4 before New, so a 1 on each die shows that they were reset.
        EXPECT_EQ(shown(sheet).dice[static_cast<std::size_t>(n - 1)].face, 1);
        EXPECT_EQ(shown(sheet).dice[static_cast<std::size_t>(n - 1)].colour, kGreen);
        EXPECT_TRUE(shown(sheet).dice[static_cast<std::size_t>(n - 1)].enabled);
    }
    EXPECT_FALSE(sheet.state().entry.Value1.visible);
    EXPECT_TRUE(shown(sheet).button.enabled);
    EXPECT_EQ(shown(sheet).button.caption, "&Throw Dice");
    EXPECT_EQ(shown(sheet).status, "Place Bets and Throw Dice");
    EXPECT_TRUE(platform.tooltipsOn());
}

TEST_F(StartOfGame, KeepsTheRecordExpectedValuesAndAmountBounds) {
    from(sheet).recorded({1, 2, 3}, {4, 5, 6}, 77, 1990).applyTo(sheet);
    enter(sheet, [&](BetEntry& e) { e.Value2.setValue(4); });
    // The bound has to be below the 10 that New writes into every amount. With 7 the text comes
    // out as "7", which proves the bound was kept; with 10 or more it would read "10" whether the
    // bound survived or not.
    enter(sheet, [&](BetEntry& e) { e.BetAmt2.setUpperBound(7); });
    sheet.New1Click();
    EXPECT_EQ(sheet.state().saved.gain, 77);
    EXPECT_EQ(sheet.state().entry.Value2.value(), 4);
    EXPECT_EQ(sheet.state().entry.BetAmt2.text(), "7") << "an amount takes its old bound when below 10";
}

TEST_F(StartOfGame, ClosingTheBetWindowAlsoDisablesExpectedValues) {
    sheet.pickBet(2, 9);
    sheet.SetBetWindow(false);
    // All three controls must be off, since a single enabled one makes the condition true and
    // fails the check.
    EXPECT_FALSE(shown(sheet).lists[1].enabled || sheet.state().entry.BetAmt2.enabled || sheet.state().entry.Value2.enabled);
    sheet.SetBetWindow(true);
    EXPECT_TRUE(shown(sheet).lists[1].enabled && sheet.state().entry.BetAmt2.enabled);
    // Visible and enabled are separate: the field stays on show for kind 9 even while it takes no
    // input.
    EXPECT_TRUE(sheet.state().entry.Value2.visible);
    EXPECT_FALSE(sheet.state().entry.Value2.enabled) << "opening leaves the expected values alone";
}

TEST_F(StartOfGame, MenuMessagesDrawFromTheSameSource) {
    platform.queue({4});
    // The mood appears as the number at the end of the quote, so -6 gives "#-6", and after New has
    // reset it the second quote ends in "#0".
    from(sheet).mood(-6).applyTo(sheet);
    sheet.Quote1Click();
    platform.queue({0});
    sheet.New1Click();
    sheet.Quote1Click();
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0], "Don't work hard, work smart. #-6");
    EXPECT_EQ(platform.messages[1], "Nothing Ventured, Nothing Gained. #0");
    // The platform records the range of each draw. Two entries of 5 mean one draw for each quote
    // and none for the New between them, which would otherwise have used up the queued 0.
    EXPECT_EQ(platform.asked, (std::vector<int>{5, 5}));
}

TEST_F(StartOfGame, ExitShowsItsMessageOnlyOnOne) {
    for (int draw = 0; draw < 5; ++draw) {
        // Each draw gets its own platform and sheet, because the terminated flag and the messages
        // stay set once Exit has run and would carry over into the next pass.
        ScriptedPlatform exitPlatform;
        Tsheet exiting(exitPlatform);
        exiting.FormShow();
        exitPlatform.queue({draw});
        exiting.Exit1Click();
        EXPECT_TRUE(exitPlatform.terminated);
        const std::vector<std::string> expected =
            draw == 1 ? std::vector<std::string>{"Is there is fire, I don't know about?"} : std::vector<std::string>{};
        EXPECT_EQ(exitPlatform.messages, expected) << draw;
    }
    // This is the fixture's own sheet, on which Exit was not clicked.
    sheet.Rules1Click();
    EXPECT_EQ(platform.helpShown, 1);
    sheet.About1Click();
    // The version comes from the build, so a new release needs no change here.
    EXPECT_EQ(platform.messages.back(), std::string("Pilvo Dice ") + PILVO_VERSION + ", MIT licence");
}

}  // namespace
}  // namespace pilvo::testing
