// The round-state table as the tests know it: what the controls show in each phase of a round,
// written out here on its own so that it checks the rules' presentation rather than repeating it.
#pragma once

#include <string>

#include "sheet_rules.h"

namespace pilvo::testing {

enum class RoundState { Betting, Choosing, Chosen, HouseChosen, AllAlike, None };

inline int bossCount(const Tsheet& s) {
    int count = 0;
    for (int n = 1; n <= 3; ++n) count += s.die(n).isBoss() ? 1 : 0;
    return count;
}

inline bool diceEnabled(const Tsheet& s, bool enabled) {
    for (int n = 1; n <= 3; ++n) {
        if (s.die(n).enabled != enabled) return false;
    }
    return true;
}

inline bool betControlsEnabled(const Tsheet& s, bool enabled) {
    return s.Bet1.enabled == enabled && s.Bet2.enabled == enabled && s.Bet3.enabled == enabled &&
           s.BetAmt1.enabled == enabled && s.BetAmt2.enabled == enabled && s.BetAmt3.enabled == enabled;
}

inline bool expectedValuesDisabled(const Tsheet& s) {
    return !s.Value1.enabled && !s.Value2.enabled && !s.Value3a.enabled && !s.Value3b.enabled;
}

inline bool facesAlike(const Tsheet& s) {
    return s.Dice1.face == s.Dice2.face && s.Dice2.face == s.Dice3.face;
}

// The first die in window order that is the boss, or none.
inline const DieModel* bossDie(const Tsheet& s) {
    for (int n = 1; n <= 3; ++n) {
        if (s.die(n).isBoss()) return &s.die(n);
    }
    return nullptr;
}

inline bool showsBossEffect(const Tsheet& s) {
    const DieModel* boss = bossDie(s);
    return boss != nullptr &&
           s.Stat.text == std::string(kBossTexts[static_cast<std::size_t>(boss->face - 1)]) + kPressOk;
}

// Every die shows the face the state holds.
inline bool diceShowTheFaces(const Tsheet& s) {
    for (int n = 1; n <= 3; ++n) {
        if (s.die(n).face != s.state().face(n)) return false;
    }
    return true;
}

// The row of the table for the sheet's phase, when its controls show exactly that row.
inline RoundState roundState(const Tsheet& s) {
    if (!diceShowTheFaces(s)) return RoundState::None;
    const bool thrownRow = s.state().thrown() && s.Button1.caption == kOkCaption &&
                           betControlsEnabled(s, false) && expectedValuesDisabled(s);
    switch (s.state().phase) {
        case Phase::Betting: {
            const bool betting = !s.state().thrown() && s.Button1.caption == kThrowCaption &&
                                 s.Button1.enabled && diceEnabled(s, true) && bossCount(s) == 0 &&
                                 betControlsEnabled(s, true) && s.Stat.text == kPlaceBets;
            return betting ? RoundState::Betting : RoundState::None;
        }
        case Phase::Choosing: {
            const bool choosing = thrownRow && !s.Button1.enabled && diceEnabled(s, true) &&
                                  bossCount(s) == 0 && s.Stat.text == kChooseBoss;
            return choosing ? RoundState::Choosing : RoundState::None;
        }
        case Phase::Chosen: {
            const bool chosen = thrownRow && s.Button1.enabled && diceEnabled(s, true) &&
                                bossCount(s) == 1 && showsBossEffect(s);
            return chosen ? RoundState::Chosen : RoundState::None;
        }
        case Phase::HouseChosen: {
            const bool house = thrownRow && s.Button1.enabled && diceEnabled(s, false) &&
                               bossCount(s) == 1 && showsBossEffect(s);
            return house ? RoundState::HouseChosen : RoundState::None;
        }
        case Phase::AllAlike: {
            const bool alike = thrownRow && s.Button1.enabled && diceEnabled(s, false) &&
                               bossCount(s) == 0 && facesAlike(s) && s.Stat.text == kAllAlike;
            return alike ? RoundState::AllAlike : RoundState::None;
        }
        default:
            return RoundState::None;  // between rounds or within Ok: no row a player can act in
    }
}

}  // namespace pilvo::testing
