// The literal tables of the game: the bet kinds with their texts and base rates, and the levels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pilvo {

inline constexpr int kCategories = 3;  // 1: total, 2: a single die, 3: both dice
inline constexpr int kKinds = 10;      // kind 9 of every category bets on expected values

using Money = std::int64_t;
using cStrings = std::array<std::string, kKinds>;
using RateRow = std::array<std::int32_t, kKinds>;

// Indexed by category - 1.
extern const std::array<cStrings, kCategories> kBetNames;
extern const std::array<RateRow, kCategories> kBaseRates;

struct LevelRow {
    Money bank;
    Money bankFloor;
    Money fee;
    Money startingMoney;
};

inline constexpr int kLevels = 3;  // Small Change, Intermediate, Big Bucks
extern const std::array<LevelRow, kLevels> kLevelTable;

}  // namespace pilvo
