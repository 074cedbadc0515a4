// Deciding and settling a bet of each category, the list texts, and bet entry.
#include <gtest/gtest.h>

#include <functional>

#include "new_game.h"
#include "player_input.h"
#include "stakes.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

// Checks what a bet pays and how much a player can stake, on a fixture that gtest builds anew for
// each test. State is reached by two paths: enter() writes the entry's fields directly, while
// pickBet() and the fields' focus, edit and step calls go the player's way and meet the player's
// limits. Calc() then settles one category, numbered from 1, on two dice and returns a signed sum:
// the gain, or minus the amount. Most figures rest on the opening state of $1990 with 10 on each
// bet.
class Bets : public NewGame {
protected:
    // Which kinds 0..9 of a category win on (a, b), as a string of 'W' and '-'.
    std::string winners(int category, int a, int b) {
        // One character is added per kind, so position k in the string is kind k. The loop leaves
        // the category on kind 9, which does no harm as each call sets the kinds it needs.
        std::string result;
        for (int kind = 0; kind < kKinds; ++kind) {
            enter(sheet, [&](BetEntry& e) { e.kind(category) = kind; });
            // Only a gain above zero reads as a win. A winning bet whose gain truncates to 0 would
            // show as '-', so the amounts must be large enough: 10 at the lowest base rate, 60%,
            // still gives 6.
            result += sheet.Calc(category, a, b) > 0 ? 'W' : '-';
        }
        return result;
    }
};

struct WinCase {
    int category, a, b;
    const char* winners;  // kinds 0..9
};

// Values of kind 9 stay at the window's designed 2 (total) and 1 (dice).
TEST_F(Bets, EveryKindWinsExactlyByItsRule) {
    const WinCase cases[] = {
        {1, 1, 1, "W-W--W-WWW"},  // total 2: even, below 7, the two lists with 2, prime, equals 2
        {1, 3, 4, "-W--W-WWW-"},  // 7
        {1, 4, 4, "W--WW--W--"},  // 8
        {1, 6, 4, "W--W-WW---"},  // 10
        {1, 5, 6, "-W-W-WW-W-"},  // 11
        {1, 6, 6, "W--W-WW---"},  // 12
        {1, 2, 2, "W-W--W-W--"},  // 4 is in both lists starting "2,3,4"
        {2, 1, 1, "-WW--WW--W"},  // a die equal to 1
        {2, 2, 4, "W-WWW--WW-"},
        {2, 6, 5, "WW-W-WWWW-"},
        {2, 3, 3, "-WW-W-----"},
        {3, 2, 3, "W---WW-W--"},
        {3, 3, 2, "W---WW-W--"},  // consecutive in either order
        {3, 6, 1, "W---W---W-"},  // 6 and 1 are not consecutive
        {3, 4, 4, "-WW---W-W-"},
        {3, 5, 3, "W--W----W-"},
        {3, 1, 1, "-W-W-W--WW"},  // the expected pair (1, 1)
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "category " << c.category << " dice " << c.a << ","
                                          << c.b);
        EXPECT_EQ(winners(c.category, c.a, c.b), c.winners);
    }
}

// With 10 on each bet the base rates of kind 9 show directly in the results: 300% gives 30, 164%
// gives 16 and 900% gives 90. The total 2 + 5 meets Value1, the second die meets Value2, and the
// expected pair (5, 2) wins with the dice in either order.
TEST_F(Bets, KindNineComparesTheExpectedValues) {
    bet({9, 9, 9}, {10, 10, 10});
    enter(sheet, [](BetEntry& e) {
        e.Value1.setValue(7);
        e.Value2.setValue(5);
        e.Value3a.setValue(5);
        e.Value3b.setValue(2);
    });
    EXPECT_EQ(sheet.Calc(1, 2, 5), 30);
    EXPECT_EQ(sheet.Calc(2, 2, 5), 16);
    EXPECT_EQ(sheet.Calc(3, 2, 5), 90);
    EXPECT_EQ(sheet.Calc(3, 5, 2), 90);
    // Each of the two expected values needs a die of its own: (5, 5) matches the 5 but leaves the
    // 2 unmet, so the amount is lost.
    EXPECT_EQ(sheet.Calc(3, 5, 5), -10);
    enter(sheet, [&](BetEntry& e) { e.Value2.setValue(4); });
    EXPECT_EQ(sheet.Calc(2, 4, 4), 16) << "two matching dice win once";
    enter(sheet, [&](BetEntry& e) { e.Value1.setValue(2); });
    EXPECT_EQ(sheet.Calc(1, 1, 1), 30) << "hidden and disabled fields still count";
}

TEST_F(Bets, GainIsTheTruncatedRateOfTheAmount) {
    struct Case {
        std::int32_t rate;
        SpinField::Value amount;
        Money gain;
    };
    // The gain is amount times rate over 100 with the fraction dropped: 67% of 10 is 6.7 and gives
    // 6, and 1% of 99 gives 0, a win that pays nothing. The product comes before the division, so
    // 2700 times 2147483647 has to fit as well.
    const Case cases[] = {{67, 10, 6}, {164, 10, 16}, {86, 7, 6}, {100, 29, 29}, {1, 99, 0},
                          // A rate of 2700 on a million overflows 32 bits unless done wide.
                          {2700, 1000000, 27000000}, {2700, 2147483647, 57982058469}};
    // Kind 9 with the pair (2, 5) makes the throw below a win in each case, so that only rate and
    // amount vary.
    enter(sheet, [&](BetEntry& e) { e.kind(3) = 9; });
    enter(sheet, [](BetEntry& e) {
        e.Value3a.setValue(2);
        e.Value3b.setValue(5);
        // setValue() clamps to the upper bound, so the bound must be raised before the loop;
        // otherwise the amounts in the millions would be cut down and the wide product never
        // tried.
        e.BetAmt3.setUpperBound(2147483647);
    });
    for (const Case& c : cases) {
        from(sheet).rate(3, 9, c.rate).applyTo(sheet);
        enter(sheet, [&](BetEntry& e) { e.BetAmt3.setValue(c.amount); });
        EXPECT_EQ(sheet.Calc(3, 2, 5), c.gain) << c.rate << "% of " << c.amount;
    }
}

// The dice for the unselected bets are ones on which kind 0 would win, (2, 4) for category 2 and
// (2, 5) for category 3. The loss therefore comes from the missing selection, not from an unlucky
// throw.
TEST_F(Bets, LosingOrUnselectedBetsCostTheAmount) {
    bet({0, 0, 0}, {250, 10, 10});
    EXPECT_EQ(sheet.Calc(1, 2, 5), -250);
    enter(sheet, [&](BetEntry& e) { e.kind(2) = -1; });
    EXPECT_EQ(sheet.Calc(2, 2, 4), -10);
    enter(sheet, [](BetEntry& e) { e.kind(3) = -1; });
    EXPECT_EQ(sheet.Calc(3, 2, 5), -10);
}

// Each bet opens on kind 0 with an amount of 10. The total 7 is not even and costs 10; the other
// two win 67% and 60% of 10, which both truncate to 6. The round comes to +2.
TEST_F(Bets, OpeningBetsOnTwoAndFive) {
    EXPECT_EQ(sheet.Calc(1, 2, 5), -10);
    EXPECT_EQ(sheet.Calc(2, 2, 5), 6);
    EXPECT_EQ(sheet.Calc(3, 2, 5), 6);
}

TEST_F(Bets, ListsShowPaddedTextsAndRates) {
    const auto lists = shown(sheet).lists;
    ASSERT_EQ(lists[0].items.size(), 10U);
    EXPECT_EQ(lists[0].items[0], "Even               100%");
    EXPECT_EQ(lists[0].items[7], "2,3,4,7,8, or 9    86%");
    EXPECT_EQ(lists[1].items[9], "Dice =      164%");
    EXPECT_EQ(lists[2].items[9], "Dice Values =   900%");
    EXPECT_EQ(lists[2].items[8], "Non-consecutive 69%");
    for (int c = 1; c <= 3; ++c) {
        // The column where the rate starts, one for each list: "Total =" is 7 characters and gets
        // 12 spaces to reach 19, while "Non-consecutive" is 15 and gets a single one to reach 16.
        const std::size_t width = c == 1 ? 19 : c == 2 ? 12 : 16;
        for (int k = 0; k < kKinds; ++k) {
            const std::string& item = lists[static_cast<std::size_t>(c - 1)].items[static_cast<std::size_t>(k)];
            // Comparing the whole rest of the entry from that column catches both a text that runs
            // over its width and padding that is one space off. Categories count from 1 but the
            // tables from 0, hence c - 1.
            EXPECT_EQ(item.substr(width), std::to_string(kBaseRates[c - 1][k]) + "%") << item;
        }
    }
}

TEST_F(Bets, ShowRatesSelectsKindZeroAndHidesExpectedValues) {
    // Kind 9 is picked in every row first, so that the expected values are open and both the reset
    // to kind 0 and the hiding can be seen to happen.
    for (int c = 1; c <= 3; ++c) sheet.pickBet(c, 9);
    from(sheet).rate(1, 9, 42).applyTo(sheet);
    sheet.ShowRates();
    const SheetView seen = shown(sheet);
    EXPECT_EQ(seen.lists[0].items[9], "Total =            42%");
    for (const ListModel& list : seen.lists) EXPECT_EQ(list.selected, 0);
    for (std::size_t v = 3; v < seen.fields.size(); ++v) {
        EXPECT_FALSE(seen.fields[v].visible);
        // This differs from picking another kind by hand, which both hides and disables the row's
        // expected value.
        EXPECT_TRUE(seen.fields[v].enabled) << "only visibility changes";
    }
    for (const char* label : {"Label4", "Label6", "Label7"}) EXPECT_FALSE(seen.labels[labelIndex(label)].visible);
}

TEST_F(Bets, KindNineShowsOnlyItsOwnRow) {
    sheet.pickBet(3, 9);
    // The view is computed afresh on each call, so a label read after a later pick shows the state
    // at that moment.
    const auto label = [this](const char* name) { return shown(sheet).labels[labelIndex(name)]; };
    for (const auto* c : {&entry().Value3a, &entry().Value3b}) EXPECT_TRUE(c->visible && c->enabled);
    EXPECT_TRUE(label("Label7").visible && label("Label7").enabled);
    EXPECT_FALSE(entry().Value1.visible || entry().Value2.visible || label("Label4").visible);
    sheet.pickBet(1, 9);
    EXPECT_TRUE(entry().Value1.visible && entry().Value1.enabled && label("Label4").visible);
    enter(sheet, [](BetEntry& e) { e.Value1.setValue(9); });
    sheet.pickBet(1, 3);
    EXPECT_FALSE(entry().Value1.visible || entry().Value1.enabled || label("Label4").visible);
    EXPECT_EQ(entry().Value1.value(), 9) << "the value is kept";
    EXPECT_TRUE(entry().Value3a.visible) << "another row is untouched";
    // The indexes just outside 0 to 9 are ignored and the earlier pick stays. This limit belongs
    // to pickBet(); writing the kind through enter() can still set -1 for no selection.
    for (int impossible : {-1, 10}) {
        sheet.pickBet(3, impossible);
        EXPECT_EQ(entry().kind(3), 9) << "a player picks only an entry the list holds";
    }
}

TEST_F(Bets, ANewGameOffersTheBaseRates) {
    // Written out here, not read from the catalogue, so one wrong figure there fails.
    const std::array<std::array<std::int32_t, kKinds>, kCategories> base{{
        {100, 100, 120, 120, 75, 150, 86, 86, 120, 300},
        {67, 67, 67, 67, 90, 90, 90, 90, 90, 164},
        {60, 300, 200, 200, 100, 200, 200, 180, 69, 900},
    }};
    // A new game must start with the rates in force equal to the base ones, so both tables are
    // held against the same figures.
    EXPECT_EQ(sheet.state().rates, base);
    EXPECT_EQ(sheet.state().baseRates, base);
}

// The bound is 1990 - 10 - 10 = 1970. It is applied when the focus leaves, so a player can pass
// through a larger number while typing.
TEST_F(Bets, AmountBoundIsTheMoneyTheOtherAmountsLeave) {
    field(sheet, "BetAmt1").focusIn();
    field(sheet, "BetAmt1").edit("5000");
    EXPECT_EQ(entry().BetAmt1.value(), 5000) << "typed text is not clamped while focused";
    field(sheet, "BetAmt1").focusOut();
    EXPECT_EQ(entry().BetAmt1.text(), "1970");
}

TEST_F(Bets, AnExhaustedAmountFieldPinsAtOne) {
    for (const char* typed : {"500", "0", "-500", ""}) {
        enter(sheet, [](BetEntry& e) {
            // The other amounts are set before the focus arrives because focusIn() is what works
            // out the bound. Nothing is left for the first amount, yet its bound is 1 and not 0,
            // so that it never drops below its lower bound.
            e.BetAmt2.setValue(1000);
            e.BetAmt3.setValue(990);  // 1990 - 1000 - 990 = 0 left for the first amount
        });
        field(sheet, "BetAmt1").focusIn();
        EXPECT_EQ(entry().BetAmt1.upper(), 1);
        // With both bounds at 1, setValue() on a field would not clamp at all, so 500 is the
        // telling case here. The empty text reads as the lower bound.
        field(sheet, "BetAmt1").edit(typed);
        field(sheet, "BetAmt1").focusOut();
        EXPECT_EQ(entry().BetAmt1.value(), 1) << "typed " << typed;
        field(sheet, "BetAmt1").stepUp();
        EXPECT_EQ(entry().BetAmt1.value(), 1);
    }
}

// The player's steps and the commits of typed text are held to the money the other two amounts
// leave, whatever bound the field last got on its focus.
TEST_F(Bets, PlayersStepsStopAtTheMoneyLeft) {
    enter(sheet, [](BetEntry& e) { e.BetAmt2.setValue(1985); });  // never entered: the bound in force is 2000
    field(sheet, "BetAmt2").stepUp();
    // A step up can lower the value: 1985 + 10 passes the money left, so the field lands on 1970.
    EXPECT_EQ(entry().BetAmt2.value(), 1970) << "1990 - 10 - 10";
    field(sheet, "BetAmt2").stepDown();
    EXPECT_EQ(entry().BetAmt2.value(), 1960);
    enter(sheet, [&](BetEntry& e) { e.BetAmt1.setValue(500); });
    // With 500 on the first bet the limit becomes 1990 - 500 - 10 = 1480, below the 1960 the field
    // holds, and the step takes it down there.
    field(sheet, "BetAmt2").stepUp();
    EXPECT_EQ(entry().BetAmt2.value(), 1480) << "the other amounts are read at each step";
}

// Sequences of player input that each once staked more than the money, or less than 1. Edits
// without the focus are what a drop or assistive technology does to a field's text.
struct StakeCase {
    const char* name;
    std::function<void(Tsheet&)> input;
};

TEST_F(Bets, NoInputStakesBeyondTheMoneyOrBelowOne) {
    const StakeCase cases[] = {
        {"200 presses of every up button",
         [](Tsheet& s) {
             // Two hundred steps of 10 are more than the whole $1990. The first field takes what
             // the others leave, and the later ones must then stay where they are.
             for (int c = 1; c <= 3; ++c) {
                 for (int i = 0; i < 200; ++i) amountField(s, c).stepUp();
             }
         }},
        {"zeros dropped after an amount", [](Tsheet& s) { field(s, "BetAmt1").edit("1000000"); }},
        {"a sign dropped before an amount", [](Tsheet& s) { field(s, "BetAmt2").edit("-10"); }},
        {"a nought dropped on every amount",
         [](Tsheet& s) {
             for (int c = 1; c <= 3; ++c) amountField(s, c).edit("0");
         }},
        {"a big amount beside a negative one",
         [](Tsheet& s) {
             field(s, "BetAmt3").edit("-1000");
             field(s, "BetAmt2").edit("2000");
         }},
        {"a bound from a Big Bucks game stepped in a Small Change one",
         [](Tsheet& s) {
             s.BigBucks1Click();
             // The large bound is taken here, on the focus; the steps after the change of level
             // must be held to the smaller game's money instead.
             field(s, "BetAmt1").focusIn();  // bound 14500 - 20
             field(s, "BetAmt1").focusOut();
             s.LittleGame1Click();
             for (int i = 0; i < 300; ++i) field(s, "BetAmt1").stepUp();
         }},
        {"typed text thrown from the keyboard",
         [](Tsheet& s) {
             field(s, "BetAmt3").focusIn();
             // The focus does not leave before the button is clicked, so the throw itself has to
             // commit and limit the text.
             field(s, "BetAmt3").edit("99999");
         }},
        {"an expected total dropped out of its range",
         [](Tsheet& s) {
             s.pickBet(1, 9);
             field(s, "Value1").edit("99");
         }},
    };
    for (const StakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps one case's amounts and money out of the next.
        sheet.New1Click();
        c.input(sheet);
        sheet.clickButton1();
        // Without a throw the checks below would pass on bets that were never accepted, so the
        // test stops here if the button did nothing.
        ASSERT_TRUE(sheet.state().thrown());
        EXPECT_TRUE(stakesWithinMoney(sheet)) << "staked " << totalStake(sheet) << " of "
                                              << sheet.state().currentRound;
        EXPECT_LE(entry().Value1.value(), 12);
    }
}

// The bound is worked out on focus and not when the money changes. After the money falls to 100 it
// is still 1970, so an amount of 1500 set by the game stands; only the player's steps and commits
// are held to the money left.
TEST_F(Bets, AmountsMayExceedTheMoneyUnderAnOldBound) {
    field(sheet, "BetAmt1").focusIn();  // bound 1970 from now on
    field(sheet, "BetAmt1").focusOut();
    from(sheet).money(100, 50000).applyTo(sheet);
    enter(sheet, [&](BetEntry& e) { e.BetAmt1.setValue(1500); });
    EXPECT_EQ(entry().BetAmt1.value(), 1500);
}

}  // namespace
}  // namespace pilvo::testing
