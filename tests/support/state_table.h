// The round-state table as the tests know it: what the controls show in each phase of a round,
// written out here on its own so that it checks the rules' presentation rather than repeating it.
#pragma once

#include <string>

#include "sheet_rules.h"
#include "sheet_view.h"

namespace pilvo::testing {

// What the window shows of the sheet now.
inline SheetView shown(const Tsheet& s) { return viewOf(s.state()); }

enum class RoundState { Betting, Choosing, Chosen, HouseChosen, AllAlike, None };

inline int bossCount(const SheetView& v) {
    int count = 0;
    for (const DieModel& die : v.dice) count += die.isBoss() ? 1 : 0;
    return count;
}

inline bool diceEnabled(const SheetView& v, bool enabled) {
    for (const DieModel& die : v.dice) {
        if (die.enabled != enabled) return false;
    }
    return true;
}

// The lists and the amounts (the first three fields).
inline bool betControlsEnabled(const SheetView& v, bool enabled) {
    for (std::size_t c = 0; c < 3; ++c) {
        if (v.lists[c].enabled != enabled || v.fields[c].enabled != enabled) return false;
    }
    return true;
}

inline bool expectedValuesDisabled(const SheetView& v) {
    for (std::size_t i = 3; i < v.fields.size(); ++i) {
        if (v.fields[i].enabled) return false;
    }
    return true;
}

inline bool facesAlike(const SheetView& v) {
    return v.dice[0].face == v.dice[1].face && v.dice[1].face == v.dice[2].face;
}

// The first die in window order that is the boss, or none.
inline const DieModel* bossDie(const SheetView& v) {
    for (const DieModel& die : v.dice) {
        if (die.isBoss()) return &die;
    }
    return nullptr;
}

inline bool showsBossEffect(const SheetView& v) {
    const DieModel* boss = bossDie(v);
    return boss != nullptr && v.status == std::string(kBossTexts[static_cast<std::size_t>(boss->face - 1)]) + "  " + kPressOk;
}

// Every die shows the face the state holds.
inline bool diceShowTheFaces(const SheetView& v, const GameState& s) {
    for (int n = 1; n <= 3; ++n) {
        if (v.dice[static_cast<std::size_t>(n - 1)].face != s.face(n)) return false;
    }
    return true;
}

// The row of the table for the sheet's phase, when its controls show exactly that row.
inline RoundState roundState(const Tsheet& sheet) {
    const GameState& s = sheet.state();
    const SheetView v = viewOf(s);
    if (!diceShowTheFaces(v, s)) return RoundState::None;
    const ButtonModel& button = v.button;
    const bool thrownRow =
        s.thrown() && button.caption == kOkCaption && betControlsEnabled(v, false) && expectedValuesDisabled(v);
    switch (s.phase) {
        case Phase::Betting: {
            const bool betting = !s.thrown() && button.caption == kThrowCaption && button.enabled &&
                                 diceEnabled(v, true) && bossCount(v) == 0 && betControlsEnabled(v, true) &&
                                 v.status == kPlaceBets;
            return betting ? RoundState::Betting : RoundState::None;
        }
        case Phase::Choosing: {
            const bool choosing = thrownRow && !button.enabled && diceEnabled(v, true) && bossCount(v) == 0 &&
                                  v.status == kChooseBoss;
            return choosing ? RoundState::Choosing : RoundState::None;
        }
        case Phase::Chosen: {
            const bool chosen =
                thrownRow && button.enabled && diceEnabled(v, true) && bossCount(v) == 1 && showsBossEffect(v);
            return chosen ? RoundState::Chosen : RoundState::None;
        }
        case Phase::HouseChosen: {
            const bool house =
                thrownRow && button.enabled && diceEnabled(v, false) && bossCount(v) == 1 && showsBossEffect(v);
            return house ? RoundState::HouseChosen : RoundState::None;
        }
        case Phase::AllAlike: {
            const bool alike = thrownRow && button.enabled && diceEnabled(v, false) && bossCount(v) == 0 &&
                               facesAlike(v) && v.status == kAllAlike;
            return alike ? RoundState::AllAlike : RoundState::None;
        }
        default:
            return RoundState::None;  // between rounds or within Ok: no row a player can act in
    }
}

}  // namespace pilvo::testing
