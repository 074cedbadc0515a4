// The throw rule, the boss's effects on the bets, and the settlement with its money movement.
#include <gtest/gtest.h>

#include <array>

#include "bet_rules.h"
#include "new_game.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

using Settlement = NewGame;

TEST_F(Settlement, ThrowNeverRepeatsAndFavoursTheFaceBelow) {
    RandomSource seeded(99);
    for (int old = 1; old <= 6; ++old) {
        std::array<int, 7> counts{};
        const int throws = 60000;
        for (int i = 0; i < throws; ++i) ++counts[static_cast<std::size_t>(thrownFace(old, seeded.Random(6)))];
        const int below = old == 1 ? 2 : old - 1;
        EXPECT_EQ(counts[static_cast<std::size_t>(old)], 0) << old;
        for (int face = 1; face <= 6; ++face) {
            if (face == old) continue;
            const int expected = throws * (face == below ? 2 : 1) / 6;
            EXPECT_NEAR(counts[static_cast<std::size_t>(face)], expected, throws / 60)
                << "old " << old << " face " << face;
        }
    }
}

TEST_F(Settlement, EachDrawGivesItsFaceUnlessItIsTheOldOne) {
    struct Case {
        int old, draw, face;
    };
    for (const Case& c : {Case{1, 0, 2}, Case{1, 5, 6}, Case{4, 3, 3}, Case{4, 4, 5}, Case{6, 5, 5}}) {
        from(sheet).faces(1, c.old, 1).applyTo(sheet);
        platform.queue({c.draw});
        sheet.ThrowDie(2);
        EXPECT_EQ(shown(sheet).dice[1].face, c.face) << "old " << c.old << " draw " << c.draw;
        EXPECT_EQ(sheet.state().face(2), c.face);
        EXPECT_EQ(platform.asked.back(), 6);
    }
}

// With the opening bets (kind 0 everywhere, amounts 10) each bet shows its settled dice:
// the total bet wins on an even sum, the single-die bet on an even die, the pair bet on a difference.
TEST_F(Settlement, BossEffectsOnTheOpeningBets) {
    struct Case {
        int boss, a, b;
        Money payoff;
    };
    const Case cases[] = {
        {1, 2, 5, 1},  {2, 2, 5, 6}, {3, 2, 5, 2}, {4, 2, 5, 2}, {5, 2, 5, 1}, {6, 2, 5, 2},
        {2, 5, 2, 6},                      // raises the lower die wherever it is: (5, 3)
        {2, 6, 6, -10 + 6 + 6},            // (6, 1): odd, one even die, different
        {4, 6, 3, -10 + 6 + 6},            // (1, 4)
        {1, 5, 5, (10 - 10 - 10) / 2},     // -10 halves to -5
        {5, 1, 3, (10 - 10 + 6) * 3 / 4},  // 6 -> 4
        {3, 3, 3, 10 - 10 - 10},           // all alike: the plain sum
        {1, 1, 1, 10 - 10 - 10},           // all alike: no halving
        {2, 2, 2, 10 + 6 - 10},            // all alike: no raising
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet.GetPayoff(c.boss, c.a, c.b), c.payoff)
            << "boss " << c.boss << " on " << c.a << "," << c.b;
    }
}

TEST_F(Settlement, HalvingAndQuarteringTruncateTowardZero) {
    // Single-die kind 9 on an absent value loses exactly the amount: the sum is -7 or -1.
    sheet.pickBet(1, 9);
    sheet.pickBet(2, 9);
    enter(sheet, [](BetEntry& e) {
        e.BetAmt1.setValue(5);
        e.BetAmt2.setValue(1);
        e.BetAmt3.setValue(1);
        e.Value1.setValue(12);
        e.Value2.setValue(6);
    });
    sheet.pickBet(3, 9);  // expected (1, 1)
    EXPECT_EQ(sheet.GetPayoff(3, 2, 4), -7);
    EXPECT_EQ(sheet.GetPayoff(1, 2, 4), -3);
    EXPECT_EQ(sheet.GetPayoff(5, 2, 4), -5);
    enter(sheet, [&](BetEntry& e) { e.BetAmt1.setValue(1); });
    from(sheet).rate(3, 9, 100).applyTo(sheet);
    enter(sheet, [](BetEntry& e) {
        e.Value3a.setValue(2);
        e.Value3b.setValue(4);  // -1 - 1 + 1
    });
    EXPECT_EQ(sheet.GetPayoff(1, 2, 4), 0);
}

TEST_F(Settlement, SettlementMovesTheGainBetweenPlayerAndBank) {
    const Money total = sheet.state().bank + sheet.state().currentRound;
    from(sheet).faces(2, 3, 5).thrown(Phase::Chosen, 2).applyTo(sheet);
    const Money bank = sheet.state().bank;
    sheet.CalculatePayoff();
    EXPECT_EQ(sheet.state().previousRound, 1990);
    EXPECT_EQ(sheet.state().currentRound, 1992);
    EXPECT_EQ(sheet.state().bank, bank - 2);
    bet({1, 1, 1}, {10, 10, 10});  // an odd total, an odd die, a pair
    from(sheet).faces(2, 3, 4).applyTo(sheet);  // all three lose on (2, 4)
    sheet.CalculatePayoff();
    EXPECT_EQ(sheet.state().currentRound, 1992 - 30);
    EXPECT_EQ(sheet.state().previousRound, 1992);
    EXPECT_EQ(sheet.state().bank + sheet.state().currentRound, total);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Settlement, NoBossSettlesOnTheFirstTwoDiceWithoutEffect) {
    from(sheet).faces(5, 5, 5).applyTo(sheet);
    sheet.CalculatePayoff();
    EXPECT_EQ(sheet.state().currentRound - sheet.state().previousRound, 10 - 10 - 10);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.asked.empty()) << "no rethrow";
}

TEST_F(Settlement, BossSixRethrowsTheNormalDiceAndSaysSo) {
    struct Case {
        int bossDie;
        std::array<int, 3> faces;
        std::array<int, 2> draws;
        std::array<int, 3> after;
        Money payoff;
    };
    const Case cases[] = {
        {1, {6, 2, 2}, {1, 3}, {6, 1, 4}, 2},  // the first draw repeats a 2 and becomes 1
        {2, {4, 6, 1}, {3, 0}, {3, 6, 2}, 2},  // 4 -> 3; 1 -> 2
        {3, {5, 3, 6}, {5, 5}, {6, 6, 6}, 10 + 6 - 10},  // alike now: no effect
    };
    for (const Case& c : cases) {
        ScriptedPlatform scripted;
        Tsheet s(scripted);
        s.FormShow();
        from(s).faces(c.faces[0], c.faces[1], c.faces[2]).thrown(Phase::Chosen, c.bossDie).applyTo(s);
        scripted.queue({c.draws[0], c.draws[1]});
        s.CalculatePayoff();
        const std::array<int, 3> after{shown(s).dice[0].face, shown(s).dice[1].face, shown(s).dice[2].face};
        EXPECT_EQ(after, c.after) << "boss die " << c.bossDie;
        const int a = c.bossDie == 1 ? after[1] : after[0];
        const int b = c.bossDie == 3 ? after[1] : after[2];
        ASSERT_EQ(scripted.messages.size(), 1U);
        EXPECT_EQ(scripted.messages[0], "The two dices have been rethrown.\r\nTheir new values are " +
                                            std::to_string(a) + "," + std::to_string(b) + ".");
        EXPECT_EQ(s.state().currentRound - s.state().previousRound, c.payoff);
    }
}

}  // namespace
}  // namespace pilvo::testing
