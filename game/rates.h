// The house adapts its rates: after a player-boss round it records the bets; after the following
// house-boss round it updates its mood, lowers the rates of the kinds used and scales all rates.
#pragma once

#include "game_state.h"
#include "round_bets.h"

namespace pilvo {

// The record of a player-boss round, made once it is settled.
void recordRound(GameState& state, const RoundBets& bets);
// The adaptation after a house-boss round, from the record and this round's bets.
void adaptRates(GameState& state, const RoundBets& bets);

}  // namespace pilvo
