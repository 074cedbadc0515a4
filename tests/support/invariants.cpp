// The invariants of a game: one function per column of the state table and per rule that must hold
// at any moment of a game. Each returns the first rule broken, or an empty text.
#include "invariants.h"

#include "player_input.h"
#include "sheet_view.h"

#include "stakes.h"
#include "state_table.h"

namespace pilvo::testing {

namespace {

// Collects the first rule that does not hold.
class Rules {
public:
    // Once a rule has failed, later failures are ignored but the checks still run, so the order of
    // the calls decides which rule gets reported.
    void require(bool holds, const char* rule) {
        if (!holds && broken_.empty()) broken_ = rule;
    }
    std::string broken() const { return broken_; }

private:
    // Empty doubles as "nothing has failed yet", so a rule's text must never be empty or its
    // failure would go unnoticed.
    std::string broken_;
};

void checkMoney(Rules& r, const GameState& s) {
    const LevelRow& level = kLevelTable[s.level];
    // Fees and gains pass between the bank and the player, so neither may change the sum. After
    // the first fee the bank must hold level.bank + fee and the player startingMoney - fee.
    r.require(s.bank + s.currentRound == level.bank + level.startingMoney,
              "the bank and the player's money add up to the level's total for the whole game");
    r.require(s.fee == level.fee && s.bankFloor == level.bankFloor, "fee and floor are the level's");
}

void checkRates(Rules& r, const GameState& s) {
    r.require(s.mood >= -29 && s.mood <= 17, "the mood stays within -29..17");
    r.require(s.baseRates == kBaseRates, "base rates are the catalogue's");
    for (std::size_t c = 0; c < kCategories; ++c) {
        for (std::size_t k = 0; k < kKinds; ++k) {
            const std::int32_t rate = s.rates[c][k];
            // The bounds are inclusive: a base rate of 100 allows 1 to 300. A rate of 0 breaks the
            // rule.
            r.require(rate >= 1 && rate <= 3 * s.baseRates[c][k], "every rate is within 1..3 x its base");
        }
    }
}

void checkLabels(Rules& r, const Tsheet& sheet) {
    const GameState& s = sheet.state();
    const SheetView v = viewOf(s);
    r.require(v.labels[labelIndex("lbank")].caption == "Bank: $" + std::to_string(s.bank), "the bank label shows the bank");
    r.require(v.labels[labelIndex("lprevious")].caption == "Previous Round: $" + std::to_string(s.previousRound),
              "the previous-round label shows the money before the last settlement");
    r.require(v.labels[labelIndex("lcurrent")].caption == "Current Round: $" + std::to_string(s.currentRound),
              "the current-round label shows the player's money");
    // roundNo counts from 0, so a new game with roundNo 0 must read "Round: 1".
    r.require(v.labels[labelIndex("lround")].caption == "Round: " + std::to_string(s.roundNo + 1), "the round label counts from 1");
}

void checkLevelMarks(Rules& r, const Tsheet& sheet) {
    const std::uint8_t level = sheet.state().level;
    r.require(level < kLevels, "the level is one of the three");
    const auto& marks = viewOf(sheet.state()).levels;
    // Comparing each mark with its own level catches a missing tick as well as a second one left
    // behind by a level change.
    r.require(marks[0].checked == (level == 0) && marks[1].checked == (level == 1) && marks[2].checked == (level == 2),
              "exactly the current level's menu item is checked");
}

void checkBetEntry(Rules& r, const Tsheet& s) {
    for (const ListModel& list : viewOf(s.state()).lists) {
        r.require(list.items.size() == kKinds && list.selected >= 0 && list.selected < kKinds,
                  "every list holds the ten kinds and selects one");
    }
}

// A field's text may hold anything until the throw (a drop needs no focus); the throw commits
// every field a bet reads.
void checkStakes(Rules& r, const Tsheet& s) {
    r.require(stakesWithinMoney(s), "a throw stakes at least 1 on each bet and no more than the money");
    const BetEntry& e = s.state().entry;
    // Indexed by category - 1. The third category expects a pair of values; nullptr pads the rows
    // of the other two, which expect one.
    const SpinField* expected[][2] = {{&e.Value1, nullptr}, {&e.Value2, nullptr}, {&e.Value3a, &e.Value3b}};
    for (int c = 1; c <= kCategories; ++c) {
        // Kind 9 is the only one checked here, so under any other kind an out-of-range expected
        // value is accepted.
        if (e.kind(c) != 9) continue;
        for (const SpinField* v : expected[c - 1]) {
            // The null test must come first, because the padding entries have no field to read.
            r.require(v == nullptr || (v->value() >= v->lower() && v->value() <= v->upper()),
                      "a thrown bet reads its expected values within their bounds");
        }
    }
}

void checkRound(Rules& r, const Tsheet& s) {
    r.require(roundState(s) != RoundState::None, "the controls show a row of the round-state table");
    // The rules below need a thrown round. Before the throw the dice may show alike faces while
    // the phase is still Betting, which would break the alike-faces rule.
    if (!s.state().thrown()) return;
    const SheetView v = viewOf(s.state());
    r.require(s.state().phase != Phase::AllAlike || facesAlike(v), "all alike: the faces are alike");
    // With the rule above this works both ways: faces 4,4,4 demand AllAlike, and 4,4,2 forbid it.
    r.require(s.state().phase == Phase::AllAlike || !facesAlike(v), "alike faces leave no boss to choose");
    const Phase phase = s.state().phase;
    r.require(phase != Phase::HouseChosen || s.state().houseTurn, "the house chooses only in its turn");
    r.require((phase != Phase::Choosing && phase != Phase::Chosen) || !s.state().houseTurn,
              "the player chooses only in the player's turn");
    checkStakes(r, s);
}

}  // namespace

// The tooltip switch is passed in because it is not read from the sheet;
// ScriptedPlatform::tooltipsOn gives the last setting sent to the platform.
std::string brokenInvariant(const Tsheet& sheet, bool tooltipsOn) {
    Rules r;
    const GameState& s = sheet.state();
    checkMoney(r, s);
    checkRates(r, s);
    checkLabels(r, sheet);
    checkLevelMarks(r, sheet);
    checkBetEntry(r, sheet);
    for (int face : s.faces) r.require(face >= 1 && face <= 6, "a die shows 1..6");
    r.require(tooltipsOn == (s.roundNo < 5), "tooltips are on for the first five rounds of a game");
    // The rule's text counts rounds from 1 and the code from 0: roundNo 0 is round 1, the
    // player's, and roundNo 1 is round 2, the house's.
    r.require(s.houseTurn == (s.roundNo % 2 == 1), "the player picks the boss in odd rounds, the house in even");
    checkRound(r, sheet);
    return r.broken();
}

// Holds only just after a game starts, before any bet is thrown or settled, unlike the rules in
// brokenInvariant.
std::string brokenNewGame(const Tsheet& sheet) {
    Rules r;
    const GameState& s = sheet.state();
    const LevelRow& level = kLevelTable[s.level];
    r.require(s.roundNo == 0 && !s.houseTurn && s.phase == Phase::Betting && s.mood == 0, "a new game starts afresh");
    // previousRound keeps the money from before the fee, so the two amounts differ by exactly the
    // fee.
    r.require(s.previousRound == level.startingMoney && s.currentRound == level.startingMoney - level.fee,
              "a new game takes the first fee from the starting money");
    r.require(s.rates == s.baseRates, "a new game starts from the base rates");
    return r.broken();
}

// Meant for comparing two results, one from before an action and one from after; equal texts mean
// that nothing listed here changed.
std::string describe(const Tsheet& sheet) {
    const GameState& s = sheet.state();
    const SheetView v = viewOf(s);
    const BetEntry& e = s.entry;
    std::string d = std::to_string(s.bank) + ' ' + std::to_string(s.previousRound) + ' ' +
                    std::to_string(s.currentRound) + ' ' + std::to_string(s.roundNo) + ' ' +
                    std::to_string(s.mood) + ' ' + std::to_string(s.level) + (s.houseTurn ? " H" : " P") +
                    (s.thrown() ? " T " : " - ") + v.button.caption + (v.button.enabled ? "+" : "-") +
                    '|' + v.status + '|';
    for (const DieModel& die : v.dice) {
        // A boss die showing 4 that is enabled adds "4b+", and a disabled other die showing 2 adds
        // "2g-".
        d += std::to_string(die.face) + (die.isBoss() ? "b" : "g") + (die.enabled ? "+" : "-");
    }
    // Kind 0 with amount 10 and rates starting 100, 120 adds " 0:10,100,120". The amount is taken
    // as text, so an edit not yet committed also counts as a change.
    for (int c = 1; c <= kCategories; ++c) {
        (d += ' ' + std::to_string(e.kind(c)) + ':') += e.amount(c).text();
        for (std::int32_t rate : s.rates[static_cast<std::size_t>(c - 1)]) d += ',' + std::to_string(rate);
    }
    for (const SpinField* f : {&e.Value1, &e.Value2, &e.Value3a, &e.Value3b}) {
        (d += ' ') += f->text();
        // The std::string is needed because two character literals cannot be joined with +. An
        // enabled, visible field holding 12 adds " 12+v".
        d += std::string(f->enabled ? "+" : "-") + (f->visible ? "v" : "h");
    }
    return d;
}

}  // namespace pilvo::testing
