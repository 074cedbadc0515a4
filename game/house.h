// The house's choice of boss: the die whose effect pays the player least.
#pragma once

#include <array>

#include "game_state.h"
#include "round_bets.h"

namespace pilvo {

// The die 1..3 the house makes the boss, the earliest in window order on a tie.
int houseChoice(const RoundBets& bets, const RateTable& rates, const std::array<int, 3>& faces);

}  // namespace pilvo
