// The invariants of a game checked by the play fuzzer: one function per column of the state table
// and per rule that must hold at any moment of a game.
#include "sheet_invariants.h"

#include <algorithm>

#include "byte_reader.h"
#include "stakes.h"
#include "state_table.h"

namespace pilvo::fuzz {

namespace {

// The predicates on the controls are the ones the game's tests use.
using testing::betControlsEnabled;
using testing::bossCount;
using testing::bossDie;
using testing::diceEnabled;
using testing::expectedValuesDisabled;
using testing::facesAlike;

void checkMoney(const Tsheet& s) {
    const LevelRow& level = kLevelTable[s.Level];
    // Money only moves between the two sides, so the sum is fixed. At the start the player holds
    // startingMoney - fee, which forces Bank to level.bank + fee: the first fee must reach the
    // bank, not vanish.
    require(s.Bank + s.CurrentRound == level.bank + level.startingMoney,
            "the bank and the player's money add up to the level's total for the whole game");
    require(s.Fee == level.fee && s.BankFloor == level.bankFloor, "fee and floor are the level's");
}

void checkRates(const Tsheet& s) {
    require(s.Mood >= -29 && s.Mood <= 17, "the mood stays within -29..17");
    // Checked before the loop, so that the upper bounds below come from the catalogue and not from
    // a base that has drifted along with its rate.
    require(s.BaseRates == kBaseRates, "base rates are the catalogue's");
    for (int c = 0; c < kCategories; ++c) {
        for (int k = 0; k < kKinds; ++k) {
            const std::int32_t rate = s.Rates[c][k];
            // A base of 4 would allow 1..12. The lower bound keeps a rate from ever reaching zero.
            require(rate >= 1 && rate <= 3 * s.BaseRates[c][k], "every rate is within 1..3 x its base");
        }
    }
}

// Captions are compared whole with text rebuilt from the numbers, so a label left stale after its
// number changes fails here. The amounts carry no digit grouping: 1982 must read "Current Round:
// $1982".
void checkLabels(const Tsheet& s) {
    require(s.lbank.caption == "Bank: $" + std::to_string(s.Bank), "the bank label shows the bank");
    require(s.lprevious.caption == "Previous Round: $" + std::to_string(s.PreviousRound),
            "the previous-round label shows the money before the last settlement");
    require(s.lcurrent.caption == "Current Round: $" + std::to_string(s.CurrentRound),
            "the current-round label shows the player's money");
    require(s.lround.caption == "Round: " + std::to_string(s.RoundNo + 1), "the round label counts from 1");
}

void checkLevelMarks(const Tsheet& s) {
    require(s.Level < kLevels, "the level is one of the three");
    // Each comparison works both ways: at level 1 the middle item must be checked and the other
    // two must not. The range test above is needed too, since a level of 3 with nothing checked
    // would pass these three.
    require(s.LittleGame1.checked == (s.Level == 0) && s.Intermediate1.checked == (s.Level == 1) &&
                s.BigBucks1.checked == (s.Level == 2),
            "exactly the current level's menu item is checked");
}

void checkBetEntry(const Tsheet& s) {
    for (int c = 1; c <= kCategories; ++c) {
        const ListModel& list = s.betList(c);
        require(list.items.size() == kKinds && list.selected >= 0 && list.selected < kKinds,
                "every list holds the ten kinds and selects one");
    }
}

// A field's text may hold anything until the throw (a drop needs no focus); the throw commits
// every field a bet reads.
void checkStakes(const Tsheet& s) {
    require(testing::stakesWithinMoney(s), "a throw stakes at least 1 on each bet and no more than the money");
    // One row per category, padded with nullptr because only the third has two expected values.
    const SpinField* expected[][2] = {{&s.Value1, nullptr}, {&s.Value2, nullptr}, {&s.Value3a, &s.Value3b}};
    for (int c = 1; c <= kCategories; ++c) {
        // Only kind 9 reads the expected values; under any other kind they may hold uncommitted
        // text, so they are not judged.
        if (s.betList(c).selected != 9) continue;
        for (const SpinField* v : expected[c - 1]) {
            require(v == nullptr || (v->value() >= v->lower() && v->value() <= v->upper()),
                    "a thrown bet reads its expected values within their bounds");
        }
    }
}

void checkBetting(const Tsheet& s) {
    require(s.Button1.caption == kThrowCaption && s.Button1.enabled, "betting: the throw button is usable");
    require(diceEnabled(s, true) && bossCount(s) == 0, "betting: the dice are enabled and green");
    require(betControlsEnabled(s, true), "betting: the bet controls are enabled");
    require(s.Stat.text == kPlaceBets, "betting: the status line asks for bets");
}

void checkBossShown(const Tsheet& s) {
    const DieModel* b = bossDie(s);
    // A failed require does not return, so b can be dereferenced below.
    require(bossCount(s) == 1 && b != nullptr, "exactly one die is the boss");
    // The face is the index plus one: a boss showing 6 needs kBossTexts[5]. Comparing the whole
    // text also rejects an effect that was appended twice.
    require(s.Stat.text == std::string(kBossTexts[static_cast<std::size_t>(b->face - 1)]) + kPressOk,
            "the status line tells the boss's effect once");
    require(s.Button1.enabled, "Ok is usable once a boss is chosen");
}

void checkThrown(const Tsheet& s) {
    require(s.Button1.caption == kOkCaption, "after a throw the button reads Ok");
    require(betControlsEnabled(s, false) && expectedValuesDisabled(s), "after a throw the bets are locked");
    // The order of these cases matters. Three alike comes first because it leaves no boss even on
    // the house's turn. The house's turn comes before the boss count, so a house round without a
    // boss fails instead of passing as a player still choosing.
    if (facesAlike(s)) {
        require(diceEnabled(s, false) && bossCount(s) == 0 && s.Button1.enabled, "all alike: no boss, dice locked");
        require(s.Stat.text == kAllAlike, "all alike: the status line says so");
    } else if (s.HouseTurn) {
        require(diceEnabled(s, false), "house-chosen: the dice are locked");
        checkBossShown(s);
    } else if (bossCount(s) == 0) {
        require(diceEnabled(s, true) && !s.Button1.enabled, "choosing: dice usable, Ok not yet");
        require(s.Stat.text == kChooseBoss, "choosing: the status line asks for a boss");
    } else {
        require(diceEnabled(s, true), "chosen: the player may still change the boss");
        checkBossShown(s);
    }
}

}  // namespace

// Stops at the first broken rule, so later checks may rely on earlier ones.
void checkInvariants(const Tsheet& sheet, bool tooltipsOn) {
    checkMoney(sheet);
    checkRates(sheet);
    checkLabels(sheet);
    checkLevelMarks(sheet);
    checkBetEntry(sheet);
    // Must precede checkThrown, which uses a boss's face as an index.
    for (const DieModel* d : {&sheet.Dice1, &sheet.Dice2, &sheet.Dice3}) {
        require(d->face >= 1 && d->face <= 6, "a die shows 1..6");
    }
    // RoundNo counts from 0, so 0..4 are the rounds labelled 1 to 5.
    require(tooltipsOn == (sheet.RoundNo < 5), "tooltips are on for the first five rounds of a game");
    require(sheet.HouseTurn == (sheet.RoundNo % 2 == 1), "the player picks the boss in odd rounds, the house in even");
    if (sheet.Thrown) {
        checkThrown(sheet);
        checkStakes(sheet);
    } else {
        checkBetting(sheet);
    }
}

// Covers only what is special to an opening; labels, controls and the bank's share are left to
// checkInvariants.
void checkNewGame(const Tsheet& s) {
    const LevelRow& level = kLevelTable[s.Level];
    require(s.RoundNo == 0 && !s.HouseTurn && !s.Thrown && s.Mood == 0, "a new game starts afresh");
    require(s.PreviousRound == level.startingMoney && s.CurrentRound == level.startingMoney - level.fee,
            "a new game takes the first fee from the starting money");
    require(s.Rates == s.BaseRates, "a new game starts from the base rates");
}

// Meant for comparing two moments for equality. Separators keep neighbouring numbers from running
// together, and fields give their text rather than their value, so typing not yet committed counts
// as a change.
std::string describe(const Tsheet& s) {
    std::string d = std::to_string(s.Bank) + ' ' + std::to_string(s.PreviousRound) + ' ' +
                    std::to_string(s.CurrentRound) + ' ' + std::to_string(s.RoundNo) + ' ' +
                    std::to_string(s.Mood) + ' ' + std::to_string(s.Level) + (s.HouseTurn ? " H" : " P") +
                    (s.Thrown ? " T " : " - ") + s.Button1.caption + (s.Button1.enabled ? "+" : "-") + '|' +
                    s.Stat.text + '|';
    for (const DieModel* die : {&s.Dice1, &s.Dice2, &s.Dice3}) {
        // An enabled boss showing 6 gives "6b+", a locked green 2 gives "2g-".
        d += std::to_string(die->face) + (die->isBoss() ? "b" : "g") + (die->enabled ? "+" : "-");
    }
    for (int c = 1; c <= kCategories; ++c) {
        d += ' ' + std::to_string(s.betList(c).selected) + ':' + s.betAmount(c).text();
        // Categories count from 1 in the lists but from 0 in Rates.
        for (std::int32_t rate : s.Rates[c - 1]) d += ',' + std::to_string(rate);
    }
    for (const SpinField* v : {&s.Value1, &s.Value2, &s.Value3a, &s.Value3b}) {
        d += ' ' + v->text() + (v->enabled ? "+" : "-") + (v->visible ? "v" : "h");
    }
    return d;
}

}  // namespace pilvo::fuzz
