// The house's adaptation: the record of the player's round, the mood, the penalties and scaling.
#include <gtest/gtest.h>

#include "new_game.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

class RateAdaptation : public NewGame {
protected:
    // Plays the Ok half of a round whose dice were thrown, with the given die as boss.
    void settleWithBoss(std::array<int, 3> faces, int boss) {
        from(sheet).faces(faces[0], faces[1], faces[2]).thrown(Phase::Choosing).applyTo(sheet);
        sheet.clickDie(boss);
        sheet.clickButton1();
    }
};

TEST_F(RateAdaptation, WorkedExampleFromANewGame) {
    settleWithBoss({2, 3, 5}, 2);
    EXPECT_EQ(sheet.state().currentRound, 1982) << "+2, then the fee";
    EXPECT_EQ(sheet.state().saved.kind, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(sheet.state().saved.amount, (std::array<Money, 3>{10, 10, 10}));
    EXPECT_EQ(sheet.state().saved.gain, 2);
    EXPECT_EQ(sheet.state().saved.previous, 1990);
    EXPECT_EQ(sheet.state().rates, kBaseRates) << "the first round only records";
    EXPECT_EQ(sheet.state().mood, 0);

    ASSERT_TRUE(sheet.state().houseTurn);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(sheet.state().entry.amount(c).text(), "1");
    throwFaces(sheet, platform, 1, 3, 5);
    EXPECT_TRUE(shown(sheet).dice[0].isBoss()) << "all three pay 0: the first die";
    sheet.clickButton1();

    EXPECT_EQ(sheet.state().mood, -6);
    EXPECT_EQ(sheet.state().rates[0][0], 96);
    EXPECT_EQ(sheet.state().rates[1][0], 60);
    EXPECT_EQ(sheet.state().rates[2][0], 53);
    EXPECT_EQ(sheet.state().rates[0][9], 321);
    EXPECT_EQ(sheet.state().rates[2][9], 963);
    for (int c = 0; c < 3; ++c) {
        for (int k = 1; k < kKinds; ++k) EXPECT_EQ(sheet.state().rates[c][k], kBaseRates[c][k] * 107 / 100);
    }
    EXPECT_EQ(shown(sheet).lists[2].items[9], "Dice Values =   963%");
    platform.queue({0});
    sheet.Quote1Click();
    EXPECT_EQ(platform.messages.back(), "Nothing Ventured, Nothing Gained. #-6");
}

// The adaptation on its own, from a record and this round's bets as the flow leaves them.
class Adapt : public NewGame {
protected:
    // The house's round after a recorded round of 10 on each kind 0, the money unchanged.
    Adapt() {
        from(sheet).housesTurn().recorded({0, 0, 0}, {10, 10, 10}, 0, 1990).money(1990, 50000)
            .previousRound(1990).applyTo(sheet);
    }
    void stakes(std::array<int, 3> kinds, std::array<SpinField::Value, 3> amounts) {
        for (int c = 1; c <= 3; ++c) enter(sheet, [&](BetEntry& e) { e.amount(c).setUpperBound(1000000); });
        bet(kinds, amounts);
    }
};

TEST_F(Adapt, StakeRatioMovesTheMood) {
    struct Case {
        std::array<SpinField::Value, 3> amounts;  // this round's, against 10 each recorded
        std::int32_t mood;  // 4 from the bank's share of more than nine tenths, then h
    };
    // t = 30 / D with the money unchanged.
    const Case cases[] = {
        {{20, 20, 20}, 4 + 3},  // t 0.5
        {{10, 10, 10}, 4 + 2},  // t 1, just above at this money
        {{4, 4, 4}, 4 + 1},     // t 2.5
        {{3, 3, 3}, 4 + 0},     // t 3.3
        {{2, 2, 3}, 4 - 2},     // t 4.3
        {{1, 2, 1}, 4 - 8},     // t 7.5
        {{1, 1, 1}, 4 - 10},    // t 10
    };
    for (const Case& c : cases) {
        from(sheet).mood(0).baseRates().applyTo(sheet);
        stakes({1, 1, 1}, c.amounts);
        sheet.RateEvaluation();
        EXPECT_EQ(sheet.state().mood, c.mood) << "D " << c.amounts[0] + c.amounts[1] + c.amounts[2];
    }
}

TEST_F(Adapt, MoodHalvesAndFollowsTheBanksShare) {
    struct Case {
        std::int32_t before;
        Money bank, current;
        std::int32_t after;
    };
    // Twice the recorded stakes: t = 0.5, h = 3.
    for (const Case& c : {Case{-7, 50000, 1990, -3 + 9 - 5 + 3}, Case{13, 500, 500, 6 + 5 - 5 + 3},
                          Case{0, 100, 900, 0 + 1 - 5 + 3}, Case{-29, 1000, 99000, -14 + 0 - 5 + 3}}) {
        from(sheet).mood(c.before).money(c.current, c.bank).previousRound(c.current)
            .recorded({0, 0, 0}, {10, 10, 10}, 0, c.current).applyTo(sheet);
        stakes({1, 1, 1}, {20, 20, 20});
        sheet.RateEvaluation();
        EXPECT_EQ(sheet.state().mood, c.after) << c.before << " with bank " << c.bank;
    }
}

TEST_F(Adapt, PenaltiesLowerTheUsedKindsOnceForEachRound) {
    // Half the money on "Below 7" in the recorded round.
    from(sheet).recorded({2, 0, 9}, {995, 10, 10}, 0, 1990).mood(0).applyTo(sheet);
    stakes({2, 3, 9}, {10, 10, 10});
    sheet.RateEvaluation();
    // Mood: 9 - 5, then t = (1015 / 1990) * (1990 / 30) = 33: h = -10, so -6 and J = 107.
    ASSERT_EQ(sheet.state().mood, -6);
    EXPECT_EQ(sheet.state().rates[0][2], (120 - 60 - 5 - 0 - 5) * 107 / 100) << "lowered in both rounds";
    EXPECT_EQ(sheet.state().rates[1][0], (67 - 0 - 5) * 107 / 100) << "recorded round only";
    EXPECT_EQ(sheet.state().rates[1][3], (67 - 0 - 5) * 107 / 100) << "this round only";
    EXPECT_EQ(sheet.state().rates[2][9], std::min((900 - 4 - 5 - 4 - 5) * 107 / 100, 2700));
    EXPECT_EQ(sheet.state().rates[2][0], 60 * 107 / 100);
    EXPECT_EQ(sheet.state().entry.kind(1), 0) << "the lists are rebuilt";
}

TEST_F(Adapt, ThisRoundsPenaltyIsAShareOfTheMoneyBeforeIt) {
    // 1000 of 1990 staked on the total "Even" and lost: 990 after the round.
    from(sheet).mood(0).baseRates().recorded({1, 0, 0}, {10, 10, 10}, 0, 1990).previousRound(1990)
        .money(990, 51000).applyTo(sheet);
    stakes({0, 0, 0}, {1000, 1, 1});
    sheet.RateEvaluation();
    // Mood 9 - 5, then t = 30/1990 * 1990/1002 = 0: h = 3, so 7 and J = 113.
    ASSERT_EQ(sheet.state().mood, 7);
    // 100 * 1000 / 1990 = 50 off, then 5 (a share of the 990 left would take 101).
    EXPECT_EQ(sheet.state().rates[0][0], (100 - 50 - 5) * 113 / 100);
}

TEST_F(Adapt, AGainOfAQuarterOfTheStakesCostsFifteen) {
    struct Case {
        Money savedGain, gain;
        std::int32_t rate0;  // the single-die "Even" rate, used in both rounds
    };
    // S = 40 and D = 80, so t = 0.5: Mood 4 + 3 = 7 and J = 100 + 7 + 6 = 113.
    const Case cases[] = {{10, 0, (67 - 15 - 5) * 113 / 100}, {9, 0, (67 - 5 - 5) * 113 / 100},
                          {0, 20, (67 - 5 - 15) * 113 / 100}, {0, 19, (67 - 5 - 5) * 113 / 100},
                          {-10, -40, (67 - 5 - 5) * 113 / 100}};
    for (const Case& c : cases) {
        from(sheet).mood(0).baseRates().recorded({0, 0, 0}, {20, 10, 10}, c.savedGain, 1990)
            .previousRound(1990).money(1990 + c.gain, 50000).applyTo(sheet);
        stakes({0, 0, 0}, {20, 20, 40});
        sheet.RateEvaluation();
        ASSERT_EQ(sheet.state().mood, 7);
        EXPECT_EQ(sheet.state().rates[1][0], c.rate0) << c.savedGain << ", " << c.gain;
    }
}

TEST_F(Adapt, RatesStayWithinOneAndThreeTimesTheirBase) {
    // A mood of 30 halves to 15; the bank's share adds 4 and h 3: 22, J = 121.
    from(sheet).rate(3, 9, 2700).rate(2, 5, 1).rate(1, 4, 3).mood(30)
        .recorded({4, 0, 0}, {10, 10, 10}, 0, 1990).applyTo(sheet);
    stakes({4, 0, 0}, {1990, 10, 10});
    sheet.RateEvaluation();
    ASSERT_EQ(sheet.state().mood, 22);
    EXPECT_EQ(sheet.state().rates[2][9], 2700);
    EXPECT_EQ(sheet.state().rates[1][5], 1);
    EXPECT_EQ(sheet.state().rates[0][4], 1) << "penalties below zero end at 1";
    EXPECT_EQ(shown(sheet).lists[2].items[9], "Dice Values =   2700%");
}

TEST_F(Adapt, ScalingAtTheLowestMoodKeepsARateOfOneAtOne) {
    // The bank's share 0: -14 - 5 and then h.
    from(sheet).rate(2, 5, 1).mood(-29).money(99000, 100).applyTo(sheet);
    stakes({0, 0, 0}, {1, 1, 1});
    sheet.RateEvaluation();
    EXPECT_EQ(sheet.state().mood, -29) << "t = 10 / 1990 * 1990 / 1 = 10 takes 10";
    EXPECT_EQ(sheet.state().rates[1][5], 1);
    EXPECT_EQ(sheet.state().rates[1][6], 90 * 95 / 100);
}

TEST_F(Adapt, BigBucksStakesDoNotOverflow) {
    sheet.BigBucks1Click();
    from(sheet).housesTurn().rate(3, 9, 2700).recorded({9, 9, 9}, {1, 1, 1000000}, 27000000, 1000003)
        .previousRound(1000003).money(28000000, 1).applyTo(sheet);
    stakes({9, 9, 9}, {1, 1, 1000000});
    sheet.RateEvaluation();
    EXPECT_EQ(sheet.state().rates[2][9], 1) << "2700 - 2699 - 15 is below zero already";
    for (const auto& row : sheet.state().rates) {
        for (std::int32_t r : row) EXPECT_GE(r, 1);
    }
}

TEST_F(Adapt, TheSmallestStakesDivideByNothingBelowThree) {
    // Every amount at 1: S and D are 3, the least the fields allow.
    from(sheet).recorded({0, 0, 0}, {1, 1, 1}, 0, 13).previousRound(14).money(13, 50000).applyTo(sheet);
    stakes({0, 0, 0}, {1, 1, 1});
    sheet.RateEvaluation();
    EXPECT_EQ(sheet.state().mood, 4 + 2) << "t = 3/13 * 14/3";
    EXPECT_EQ(sheet.state().rates[0][0], (100 - 7 - 5 - 6 - 5) * 113 / 100);
}

}  // namespace
}  // namespace pilvo::testing
