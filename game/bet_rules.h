// Settling bets: one category's bet on a pair of normal dice, the three bets under a boss, and the
// mean payoff when the boss rethrows the normal dice.
#pragma once

#include <cstdint>

#include "game_state.h"
#include "round_bets.h"

namespace pilvo {

// The player's gain on one category's bet (negative for a loss); category 1..3.
Money settleBet(const RoundBets& bets, const RateTable& rates, int category, std::int32_t a,
                std::int32_t b);
// The gain of all three bets when the boss shows `boss` and the normal dice show a and b.
Money payoff(const RoundBets& bets, const RateTable& rates, std::int32_t boss, std::int32_t a,
             std::int32_t b);
// The truncated mean payoff over all 36 pairs of normal dice, for a boss that rethrows them.
Money expectedPayoff(const RoundBets& bets, const RateTable& rates);

// The face a die shows after a throw: never its old face, the face below it instead.
int thrownFace(int oldFace, int draw);

}  // namespace pilvo
