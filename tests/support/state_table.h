// Which row of the round's state table the controls are in, read from the controls alone.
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

inline RoundState roundState(const Tsheet& s) {
    if (!s.Thrown) {
        const bool betting = s.Button1.caption == kThrowCaption && s.Button1.enabled &&
                             diceEnabled(s, true) && bossCount(s) == 0 && betControlsEnabled(s, true) &&
                             s.Stat.text == kPlaceBets;
        return betting ? RoundState::Betting : RoundState::None;
    }
    if (s.Button1.caption != kOkCaption || !betControlsEnabled(s, false) || !expectedValuesDisabled(s)) {
        return RoundState::None;
    }
    if (!s.Button1.enabled) {
        const bool choosing = diceEnabled(s, true) && bossCount(s) == 0 && s.Stat.text == kChooseBoss;
        return choosing ? RoundState::Choosing : RoundState::None;
    }
    if (bossCount(s) == 0) {
        const bool alike = diceEnabled(s, false) && facesAlike(s) && s.Stat.text == kAllAlike;
        return alike ? RoundState::AllAlike : RoundState::None;
    }
    if (bossCount(s) != 1 || !showsBossEffect(s)) return RoundState::None;
    if (diceEnabled(s, true)) return RoundState::Chosen;
    return diceEnabled(s, false) ? RoundState::HouseChosen : RoundState::None;
}

}  // namespace pilvo::testing
