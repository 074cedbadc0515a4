// The stakes of a thrown round: each at least 1 and together within the player's money.
#pragma once

#include "sheet_rules.h"

namespace pilvo::testing {

inline Money totalStake(const Tsheet& s) {
    const BetEntry& e = s.state().entry;
    return e.BetAmt1.value() + e.BetAmt2.value() + e.BetAmt3.value();
}

inline bool stakesWithinMoney(const Tsheet& s) {
    for (int c = 1; c <= kCategories; ++c) {
        if (s.state().entry.amount(c).value() < 1) return false;
    }
    return totalStake(s) <= s.state().currentRound;
}

}  // namespace pilvo::testing
