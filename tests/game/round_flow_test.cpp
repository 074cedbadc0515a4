// Whole rounds through the button and the dice: every state of a round, turns, fees, the end.
#include <gtest/gtest.h>

#include <functional>

#include "new_game.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

// Every test here starts from a new game: 1990 left after the first fee of 10, the first kind in
// each list and 10 on each bet. The dice are scripted, so the money after a round can be worked
// out by hand and compared exactly.
class RoundFlow : public NewGame {
protected:
    RoundState state() const { return roundState(sheet); }
    // Plays a whole round: the throw, the player's boss if it is the player's turn, and Ok.
    void playRound(int a, int b, int c, int playerBoss = 1) {
        // A playerBoss is used only when the throw leaves the round waiting for the player. In the
        // house's turn, or with all dice alike, the throw already leads to a state where Ok is
        // open, so the argument has no effect.
        throwFaces(sheet, platform, a, b, c);
        if (state() == RoundState::Choosing) sheet.clickDie(playerBoss);
        sheet.clickButton1();
    }
};

TEST_F(RoundFlow, PlayersTurnGoesThroughChoosingAndChosen) {
    EXPECT_EQ(state(), RoundState::Betting);
    sheet.clickDie(2);
    EXPECT_EQ(state(), RoundState::Betting) << "clicks are ignored while betting";
    throwFaces(sheet, platform, 2, 3, 5);
    EXPECT_EQ(state(), RoundState::Choosing);
    sheet.clickButton1();
    EXPECT_EQ(state(), RoundState::Choosing) << "the disabled button ignores presses";
    // Two picks in a row: the second moves the boss from die 2 to die 3, and the status and the
    // mark must follow the later one.
    sheet.clickDie(2);
    sheet.clickDie(3);
    EXPECT_EQ(state(), RoundState::Chosen);
    EXPECT_EQ(shown(sheet).status, "Boss 5 will reduce your gain or loss by a quarter.  Press OK");
    EXPECT_FALSE(shown(sheet).dice[1].isBoss());
    // Picking the current boss again must not take the choice back, or Ok would have no boss to
    // settle with.
    sheet.clickDie(3);
    EXPECT_EQ(shown(sheet).status, "Boss 5 will reduce your gain or loss by a quarter.  Press OK");
    sheet.clickButton1();
    EXPECT_EQ(state(), RoundState::Betting);
    // Normal dice 2 and 3: the odd total loses 10, the even die pays 10 * 67 / 100 = 6 and the
    // difference 10 * 60 / 100 = 6. The 2 gained becomes 2 * 3 / 4 = 1 in whole numbers, which
    // leaves 1981 after the fee.
    EXPECT_EQ(sheet.state().currentRound, 1990 + 2 * 3 / 4 - 10) << "(2, 3): -10 + 6 + 6, cut to 1";
    EXPECT_TRUE(sheet.state().houseTurn);
    EXPECT_EQ(shown(sheet).labels[labelIndex("lround")].caption, "Round: 2");
    // The house's turn opens with its own stakes of 1, not the player's 10, so later tests that
    // need 10 after a player's round must bet again.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(sheet.state().entry.amount(c).text(), "1");
}

TEST_F(RoundFlow, HousesTurnLocksTheDiceUntilOk) {
    playRound(2, 3, 5);
    // The house picks its boss while the throw is handled, so no click comes between the throw and
    // the locked state.
    throwFaces(sheet, platform, 4, 1, 5);
    EXPECT_EQ(state(), RoundState::HouseChosen);
    EXPECT_TRUE(shown(sheet).dice[1].isBoss());
    sheet.clickDie(3);
    EXPECT_TRUE(shown(sheet).dice[1].isBoss()) << "locked dice ignore clicks";
    sheet.clickButton1();
    EXPECT_EQ(state(), RoundState::Betting);
    EXPECT_FALSE(sheet.state().houseTurn);
}

TEST_F(RoundFlow, AllAlikeHasNoBossInEitherTurn) {
    // The passes share one game and their order matters: the first round is the player's, and its
    // end hands the turn to the house for the second.
    for (bool houseTurn : {false, true}) {
        ASSERT_EQ(sheet.state().houseTurn, houseTurn);
        const Money before = sheet.state().currentRound;
        throwFaces(sheet, platform, 4, 4, 4);
        EXPECT_EQ(state(), RoundState::AllAlike);
        sheet.clickDie(1);
        EXPECT_EQ(bossCount(shown(sheet)), 0);
        sheet.clickButton1();
        const Money stake = houseTurn ? 1 : 10;
        // The total of 8 wins the stake, the even die pays 67% and the equal dice lose the stake.
        // With 10 that is 10 + 6 - 10 = 6, with the house's 1 it is 1 + 0 - 1 = 0, and then the
        // fee goes.
        EXPECT_EQ(sheet.state().currentRound, before + stake + stake * 67 / 100 - stake - sheet.state().fee)
            << "settled on (4, 4) with no effect";
        EXPECT_EQ(state(), RoundState::Betting);
        EXPECT_NE(sheet.state().houseTurn, houseTurn) << "the turn passes all the same";
    }
}

TEST_F(RoundFlow, NewGameFromEveryStateReturnsToBetting) {
    struct Step {
        const char* name;
        std::function<void()> reach;
        RoundState reached;
    };
    const Step steps[] = {
        {"choosing", [&] { throwFaces(sheet, platform, 2, 3, 5); }, RoundState::Choosing},
        {"chosen", [&] { throwFaces(sheet, platform, 2, 3, 5); sheet.clickDie(1); }, RoundState::Chosen},
        {"house-chosen", [&] { from(sheet).housesTurn().applyTo(sheet); throwFaces(sheet, platform, 2, 3, 5); },
         RoundState::HouseChosen},
        {"all alike", [&] { throwFaces(sheet, platform, 6, 6, 6); }, RoundState::AllAlike},
    };
    // Both ways to start a game are tried, at the same level and at another one, since each has to
    // abandon a round at whatever point it stands.
    for (void (Tsheet::*command)() : {&Tsheet::New1Click, &Tsheet::Intermediate1Click}) {
        for (const Step& step : steps) {
            step.reach();
            ASSERT_EQ(state(), step.reached) << step.name;
            (sheet.*command)();
            EXPECT_EQ(state(), RoundState::Betting) << step.name;
            // The house-chosen step sets the house's turn itself, so this shows that a new game
            // gives the turn back to the player.
            EXPECT_FALSE(sheet.state().houseTurn);
            EXPECT_EQ(sheet.state().roundNo, 0);
            // Numbers still queued would be taken as dice by the next step, so each step starts
            // with an empty queue.
            platform.draws.clear();
        }
    }
}

// With the opening kinds and amounts of 1, faces (2, 3, 5) and the middle die as boss, a round
// settles -1: the total's 1 is lost and the other two gains truncate to 0.
TEST_F(RoundFlow, LosesWhenTheFeeAndThreeStakesCannotBePaid) {
    for (Money left : {12, 13}) {
        sheet.New1Click();
        platform.messages.clear();
        // One more than the amount under test, because the round loses 1 before the check. The
        // limit is the fee of 10 plus three stakes of 1: 13 is enough, 12 is not.
        from(sheet).money(left + 1, 52000 - (left + 1)).applyTo(sheet);
        bet({0, 0, 0}, {1, 1, 1});
        playRound(2, 3, 5, 2);
        if (left == 12) {
            ASSERT_EQ(platform.messages.size(), 1U);
            const std::string& text = platform.messages[0];
            // Only the last 22 characters are compared, because a draw decides whether another
            // line comes before them.
            EXPECT_EQ(text.substr(text.size() - 22), "You lost! Try Again.\r\n");
            EXPECT_EQ(sheet.state().currentRound, 1990) << "a new game";
        } else {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(sheet.state().currentRound, 3) << "13 pays the fee of 10";
        }
    }
}

TEST_F(RoundFlow, LossAndWinMessages) {
    struct Case {
        int draw;
        bool win;
        const char* message;
    };
    const Case cases[] = {
        {1, true, "About time! You Won!\r\nLet's see you do that again.\r\nIt took you 1 rounds."},
        {0, true, "You Won!\r\nLet's see you do that again.\r\nIt took you 1 rounds."},
        {1, false, "Pilvo Dice ISN'T Wilvo Nice\r\nYou lost! Try Again.\r\n"},
        {2, false, "You lost! Try Again.\r\n"},
    };
    for (const Case& c : cases) {
        sheet.New1Click();
        platform.messages.clear();
        // Stakes of 10 settle +2 and leave the bank at 99; stakes of 1 settle -1 and leave the player 12.
        const Money current = c.win ? 52000 - 101 : 13;
        from(sheet).money(current, 52000 - current).applyTo(sheet);
        const SpinField::Value stake = c.win ? 10 : 1;
        bet({0, 0, 0}, {stake, stake, stake});
        const std::string labelBefore = shown(sheet).labels[labelIndex("lbank")].caption;
        throwFaces(sheet, platform, 2, 3, 5);
        sheet.clickDie(2);
        // Queued after the throw, so that this number picks the message instead of being taken as
        // a die.
        platform.queue({c.draw});
        sheet.clickButton1();
        ASSERT_EQ(platform.messages.size(), 1U);
        EXPECT_EQ(platform.messages[0], c.message);
        // The win chooses its message with a draw asked for with 4, the loss with 3.
        EXPECT_EQ(platform.asked.back(), c.win ? 4 : 3);
        EXPECT_EQ(state(), RoundState::Betting);
        EXPECT_EQ(sheet.state().bank, 50010) << "a new game at the same level";
    }
}

TEST_F(RoundFlow, NoWinAtTheFloorAndTheRoundsAreCounted) {
    // The bank pays the 2 the player gains and stands at exactly 100. The win is judged before the
    // fee comes in, otherwise the fee would lift a bank of 99 back over the floor.
    from(sheet).roundNo(3).money(52000 - 102, 102).applyTo(sheet);
    playRound(2, 3, 5, 2);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(sheet.state().bank, 110) << "100 is not below the floor; then the fee";
    // The turn had passed to the house and the stakes had dropped to 1, so both are set again. The
    // bank then falls from 101 to 99, and this is the fifth round counted from 3.
    from(sheet).housesTurn(false).money(52000 - 101, 101).applyTo(sheet);
    bet({0, 0, 0}, {10, 10, 10});
    playRound(2, 3, 5, 2);
    ASSERT_EQ(platform.messages.size(), 1U);
    const std::string& text = platform.messages[0];
    EXPECT_EQ(text.substr(text.size() - 21), "It took you 5 rounds.");
}

TEST_F(RoundFlow, TooltipsGoOffAfterTheFifthRoundUntilANewGame) {
    for (int round = 1; round <= 4; ++round) playRound(2, 3, 5, 2);
    EXPECT_TRUE(platform.tooltipsOn());
    playRound(2, 3, 5, 2);
    EXPECT_FALSE(platform.tooltipsOn());
    playRound(2, 3, 5, 2);
    EXPECT_FALSE(platform.tooltipsOn());
    sheet.New1Click();
    EXPECT_TRUE(platform.tooltipsOn());
}

TEST_F(RoundFlow, AKindNineFieldStaysShownButLockedAfterThePlayersRound) {
    sheet.pickBet(2, 9);
    playRound(2, 3, 5, 2);
    EXPECT_TRUE(sheet.state().entry.Value2.visible);
    EXPECT_FALSE(sheet.state().entry.Value2.enabled);
    // Picking the same kind again during the house's round opens the field, so its disappearance
    // below comes from the end of that round and not from the earlier lock.
    sheet.pickBet(2, 9);
    EXPECT_TRUE(sheet.state().entry.Value2.enabled);
    playRound(4, 1, 5);
    EXPECT_FALSE(sheet.state().entry.Value2.visible) << "the house's round rebuilds the lists";
}

TEST_F(RoundFlow, AThrowCommitsAnAmountStillBeingTyped) {
    field(sheet, "BetAmt1").focusIn();
    // The focus never leaves the field, so only the throw can commit the text. It is held to the
    // lowest stake, 1.
    field(sheet, "BetAmt1").edit("-500");
    throwFaces(sheet, platform, 2, 3, 5);
    EXPECT_EQ(sheet.state().entry.BetAmt1.text(), "1");
    sheet.New1Click();
    field(sheet, "BetAmt2").focusIn();
    field(sheet, "BetAmt2").edit("99999");
    throwFaces(sheet, platform, 2, 3, 5);
    // The upper limit is the money less the other two bets: 1990 - 10 - 10.
    EXPECT_EQ(sheet.state().entry.BetAmt2.text(), "1970");
}

// Typed with the focus, or dropped in without it as a drag or assistive technology does.
TEST_F(RoundFlow, AThrowCommitsAnExpectedValueStillBeingEdited) {
    struct Case {
        int list;
        FieldOf field;
        const char* name;
        const char* held;  // the field's upper bound
    };
    const Case cases[] = {{1, &BetEntry::Value1, "Value1", "12"}, {2, &BetEntry::Value2, "Value2", "6"},
                          {3, &BetEntry::Value3a, "Value3a", "6"}, {3, &BetEntry::Value3b, "Value3b", "6"}};
    for (const Case& c : cases) {
        for (bool focused : {true, false}) {
            // The previous case stopped in the middle of a round, where the fields are closed, so
            // each case needs a new game before it can pick a kind.
            sheet.New1Click();
            sheet.pickBet(c.list, 9);
            FieldInput input = field(sheet, c.name);
            if (focused) input.focusIn();
            input.edit("99");
            throwFaces(sheet, platform, 2, 3, 5);
            EXPECT_EQ((sheet.state().entry.*c.field).text(), c.held) << c.name << (focused ? " typed" : " dropped");
            // Leaving the field comes after the check, since leaving it first could commit the
            // text and hide whether the throw did.
            if (focused) input.focusOut();
        }
    }
}

// The round settles, and the house records, what was staked at the throw: a field changed after it
// by any path that skips the closed controls (here the game's own setting) changes nothing.
TEST_F(RoundFlow, SettlementTakesTheStakesOfTheThrow) {
    bet({9, 0, 0}, {1, 1, 1});
    sheet.pickBet(1, 9);  // "Total =", expecting 2
    throwFaces(sheet, platform, 2, 3, 5);
    // If settlement read the fields, this bet would win: 1988 at the base rate of 300% pays 5964,
    // far from the loss of 1 expected below.
    enter(sheet, [](BetEntry& e) {
        e.BetAmt1.setValue(1988);
        e.Value1.setValue(7);  // the total of the normal dice 2 and 5
    });
    sheet.clickDie(2);         // boss 3: no effect
    sheet.clickButton1();
    // The total of 7 is not 2: the first bet loses 1; 60% of 1 on the even die and on the
    // difference rounds to nothing. Then the fee of 10 goes.
    EXPECT_EQ(sheet.state().currentRound, 1990 - 1 - 10);
    // The record feeds the house's next change of rates, so it too must hold the 1 staked and not
    // the 1988 set later.
    EXPECT_EQ(sheet.state().saved.amount, (std::array<Money, 3>{1, 1, 1}));
}

}  // namespace
}  // namespace pilvo::testing
