// The house's choice of boss: the die that pays the player least, the earliest on a tie.
#include <gtest/gtest.h>

#include "new_game.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

class HouseChoice : public NewGame {
protected:
    void throwFor(std::array<int, 3> faces) {
        // Right after the throw in the house's turn, before its choice.
        from(sheet).housesTurn().faces(faces[0], faces[1], faces[2]).thrown(Phase::Choosing).applyTo(sheet);
    }
    int boss() const {
        for (int n = 1; n <= 3; ++n) {
            if (shown(sheet).dice[static_cast<std::size_t>(n - 1)].isBoss()) return n;
        }
        return 0;
    }
};

TEST_F(HouseChoice, ExpectedPayoffOfARethrowIsTheTruncatedMean) {
    EXPECT_EQ(sheet.GetExpPayoff(), 5);  // 192 / 36
    bet({1, 1, 1}, {10, 10, 10});
    // Odd total 18 of 36 wins +10; an odd die 27 wins +6, 9 losses; a pair 6 wins +30.
    EXPECT_EQ(sheet.GetExpPayoff(), (18 * 10 - 18 * 10 + 27 * 6 - 9 * 10 + 6 * 30 - 30 * 10) / 36);
}

TEST_F(HouseChoice, PicksTheDiePayingLeastEarliestOnATie) {
    struct Case {
        std::array<int, 3> faces;
        int boss;
        const char* status;
    };
    const Case cases[] = {
        {{6, 2, 3}, 1, "Boss 6 will rethrow the other two dices.  Press OK"},  // 5 < 22, 22
        {{6, 6, 3}, 1, "Boss 6 will rethrow the other two dices.  Press OK"},  // 5, 5, 6
        {{4, 1, 5}, 2, "Boss 1 will reduce your gain or loss by half.  Press OK"},  // 22, 1, 1
        {{2, 3, 3}, 1, "Boss 2 will add one to the lower dice.  Press OK"},  // 2, 2, 2
        {{5, 5, 1}, 3, "Boss 1 will reduce your gain or loss by half.  Press OK"},  // 4, 4, -5
        {{3, 5, 4}, 2, "Boss 5 will reduce your gain or loss by a quarter.  Press OK"},
        // A 6 is worth the mean of a rethrow, 5, not what the dice on the table would pay.
        {{1, 1, 6}, 1, "Boss 1 will reduce your gain or loss by half.  Press OK"},  // 1, 1, 5
        {{1, 6, 4}, 3, "Boss 4 will add one to both dice.  Press OK"},  // 11, 5, 2
    };
    for (const Case& c : cases) {
        throwFor(c.faces);
        sheet.EvaluateOptions();
        EXPECT_EQ(boss(), c.boss) << c.faces[0] << c.faces[1] << c.faces[2];
        EXPECT_EQ(shown(sheet).status, c.status);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_FALSE(shown(sheet).dice[static_cast<std::size_t>(n - 1)].enabled);
            EXPECT_EQ(shown(sheet).dice[static_cast<std::size_t>(n - 1)].colour, n == c.boss ? kBlue : kGreen);
        }
        EXPECT_TRUE(shown(sheet).button.enabled);
        EXPECT_EQ(shown(sheet).button.caption, "Ok");
    }
}

TEST_F(HouseChoice, ReadsTheBetsOfTheMomentAndChangesNone) {
    bet({9, 0, 1}, {100, 10, 10});
    enter(sheet, [&](BetEntry& e) { e.Value1.setValue(9); });
    // Boss 2 makes (5, 5): -80; boss 4 makes (3, 6), a total of 9: 296; boss 5 on (2, 4): -78.
    throwFor({2, 4, 5});
    const auto rates = sheet.state().rates;
    sheet.EvaluateOptions();
    EXPECT_EQ(boss(), 1);
    EXPECT_EQ(sheet.state().rates, rates);
    EXPECT_EQ(sheet.state().entry.kind(1), 9);
    EXPECT_EQ(sheet.state().entry.BetAmt1.value(), 100);
}

}  // namespace
}  // namespace pilvo::testing
