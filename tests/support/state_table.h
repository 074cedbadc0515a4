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

inline bool showsBossEffect(const Tsheet& s) {
    for (int n = 1; n <= 3; ++n) {
        const DieModel& d = s.die(n);
        if (d.isBoss()) return s.Stat.text == std::string(kBossTexts[static_cast<std::size_t>(d.face - 1)]) + kPressOk;
    }
    return false;
}

inline RoundState roundState(const Tsheet& s) {
    if (!s.Thrown) {
        const bool betting = s.Button1.caption == kThrowCaption && s.Button1.enabled &&
                             diceEnabled(s, true) && bossCount(s) == 0 && betControlsEnabled(s, true) &&
                             s.Stat.text == kPlaceBets;
        return betting ? RoundState::Betting : RoundState::None;
    }
    const bool valuesDisabled =
        !s.Value1.enabled && !s.Value2.enabled && !s.Value3a.enabled && !s.Value3b.enabled;
    if (s.Button1.caption != kOkCaption || !betControlsEnabled(s, false) || !valuesDisabled) {
        return RoundState::None;
    }
    if (!s.Button1.enabled) {
        const bool choosing = diceEnabled(s, true) && bossCount(s) == 0 && s.Stat.text == kChooseBoss;
        return choosing ? RoundState::Choosing : RoundState::None;
    }
    if (bossCount(s) == 0) {
        const bool alike = diceEnabled(s, false) && s.Dice1.face == s.Dice2.face &&
                           s.Dice2.face == s.Dice3.face && s.Stat.text == kAllAlike;
        return alike ? RoundState::AllAlike : RoundState::None;
    }
    if (bossCount(s) != 1 || !showsBossEffect(s)) return RoundState::None;
    if (diceEnabled(s, true)) return RoundState::Chosen;
    return diceEnabled(s, false) ? RoundState::HouseChosen : RoundState::None;
}

}  // namespace pilvo::testing
