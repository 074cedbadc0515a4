// A new game at each level: the money, the labels, the lists, and the controls back to betting.
#include <gtest/gtest.h>

#include "new_game.h"

namespace pilvo::testing {
namespace {

using StartOfGame = NewGame;

TEST_F(StartOfGame, EachLevelSetsItsMoneyAndTakesTheFirstFee) {
    struct Case {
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
        EXPECT_EQ(sheet.lbank.caption, c.bank);
        EXPECT_EQ(sheet.lprevious.caption, c.previous);
        EXPECT_EQ(sheet.lcurrent.caption, c.current);
        EXPECT_EQ(sheet.lround.caption, "Round: 1");
        EXPECT_EQ(sheet.state().bankFloor, c.floor);
        sheet.New1Click();
        EXPECT_EQ(sheet.lbank.caption, c.bank) << "New keeps the level";
    }
}

TEST_F(StartOfGame, MenuChecksOnlyTheChosenLevel) {
    EXPECT_TRUE(sheet.LittleGame1.checked);
    sheet.BigBucks1Click();
    EXPECT_EQ(sheet.state().level, 2);
    EXPECT_FALSE(sheet.LittleGame1.checked || sheet.Intermediate1.checked);
    EXPECT_TRUE(sheet.BigBucks1.checked);
    sheet.New1Click();
    EXPECT_TRUE(sheet.BigBucks1.checked);
    sheet.LittleGame1Click();
    EXPECT_TRUE(sheet.LittleGame1.checked && !sheet.BigBucks1.checked);
}

TEST_F(StartOfGame, RestoresRatesMoodAndControls) {
    sheet.pickBet(1, 9);
    // The house has chosen the second die: dice and bets locked.
    from(sheet).rate(3, 9, 5).mood(-7).roundNo(8).housesTurn().faces(2, 3, 4)
        .thrown(Phase::HouseChosen, 2).applyTo(sheet);
    ASSERT_TRUE(sheet.Dice2.isBoss() && !sheet.Dice3.enabled && !sheet.Bet1.enabled);
    sheet.New1Click();
    EXPECT_EQ(sheet.state().rates, kBaseRates);
    EXPECT_EQ(sheet.state().mood, 0);
    EXPECT_EQ(sheet.state().roundNo, 0);
    EXPECT_FALSE(sheet.state().houseTurn || sheet.state().thrown());
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(sheet.betList(c).selected, 0);
        EXPECT_TRUE(sheet.betList(c).enabled && sheet.betAmount(c).enabled);
        EXPECT_EQ(sheet.betAmount(c).text(), "10");
    }
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(sheet.die(n).face, 1);
        EXPECT_EQ(sheet.die(n).colour, kGreen);
        EXPECT_TRUE(sheet.die(n).enabled);
    }
    EXPECT_FALSE(sheet.Value1.visible);
    EXPECT_TRUE(sheet.Button1.enabled);
    EXPECT_EQ(sheet.Button1.caption, "&Throw Dice");
    EXPECT_EQ(sheet.Stat.text, "Place Bets and Throw Dice");
    EXPECT_TRUE(platform.tooltipsOn());
}

TEST_F(StartOfGame, KeepsTheRecordExpectedValuesAndAmountBounds) {
    from(sheet).recorded({1, 2, 3}, {4, 5, 6}, 77, 1990).applyTo(sheet);
    sheet.Value2.setValue(4);
    sheet.BetAmt2.setUpperBound(7);
    sheet.New1Click();
    EXPECT_EQ(sheet.state().saved.gain, 77);
    EXPECT_EQ(sheet.Value2.value(), 4);
    EXPECT_EQ(sheet.BetAmt2.text(), "7") << "an amount takes its old bound when below 10";
}

TEST_F(StartOfGame, ClosingTheBetWindowAlsoDisablesExpectedValues) {
    sheet.pickBet(2, 9);
    sheet.SetBetWindow(false);
    EXPECT_FALSE(sheet.Bet2.enabled || sheet.BetAmt2.enabled || sheet.Value2.enabled);
    sheet.SetBetWindow(true);
    EXPECT_TRUE(sheet.Bet2.enabled && sheet.BetAmt2.enabled);
    EXPECT_TRUE(sheet.Value2.visible);
    EXPECT_FALSE(sheet.Value2.enabled) << "opening leaves the expected values alone";
}

TEST_F(StartOfGame, MenuMessagesDrawFromTheSameSource) {
    platform.queue({4});
    from(sheet).mood(-6).applyTo(sheet);
    sheet.Quote1Click();
    platform.queue({0});
    sheet.New1Click();
    sheet.Quote1Click();
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0], "Don't work hard, work smart. #-6");
    EXPECT_EQ(platform.messages[1], "Nothing Ventured, Nothing Gained. #0");
    EXPECT_EQ(platform.asked, (std::vector<int>{5, 5}));
}

TEST_F(StartOfGame, ExitShowsItsMessageOnlyOnOne) {
    for (int draw = 0; draw < 5; ++draw) {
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
    sheet.Rules1Click();
    EXPECT_EQ(platform.helpShown, 1);
    sheet.About1Click();
    EXPECT_EQ(platform.messages.back(), std::string("Pilvo Dice ") + PILVO_VERSION + ", MIT licence");
}

}  // namespace
}  // namespace pilvo::testing
