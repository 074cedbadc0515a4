// The bets of a round as the rules take them: read from the bet controls at the moment a rule needs
// them, then passed by value to the settlement, the house's choice and the rate adaptation.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue.h"

namespace pilvo {

struct RoundBets {
    std::array<int, kCategories> kind{};      // the selected entry of each list; -1 for none
    std::array<Money, kCategories> amount{};  // whole amounts, as their fields read
    std::int64_t expectedTotal = 2;           // kind 9 of the total
    std::int64_t expectedDie = 1;             // kind 9 of a single die
    std::int64_t expectedA = 1, expectedB = 1;  // kind 9 of both dice, in either order

    friend bool operator==(const RoundBets&, const RoundBets&) = default;
};

}  // namespace pilvo
