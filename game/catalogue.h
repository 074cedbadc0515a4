// The literal tables of the game: the bet kinds with their texts and base rates, and the levels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pilvo {

inline constexpr int kCategories = 3;  // 1: total, 2: a single die, 3: both dice
inline constexpr int kKinds = 10;      // kind 9 of every category bets on expected values

using Money = std::int64_t;
using RateRow = std::array<std::int32_t, kKinds>;

// Indexed by category - 1. The kinds' names are English, translated in their category's context
// where they are shown.
extern const std::array<std::array<const char*, kKinds>, kCategories> kBetNames;
extern const std::array<RateRow, kCategories> kBaseRates;

// The name of a kind in the player's language.
std::string_view betName(std::size_t category, std::size_t kind);
// A list's entries: each kind's name and the rate it pays, after blanks up to the English list's
// column (19, 12 and 16 characters) or after one blank where a name is longer. A longer column
// would push the rate of a short name out of the closed list.
std::array<std::string, kKinds> betEntries(std::size_t category, const RateRow& rates);
// One of them, written over a text, which reuses the room it has.
void writeBetEntry(std::string& entry, std::size_t category, std::size_t kind, std::int32_t rate);
// One of them given another rate.
void rewriteBetRate(std::string& entry, std::int32_t rate);

struct LevelRow {
    Money bank;
    Money bankFloor;
    Money fee;
    Money startingMoney;
};

inline constexpr int kLevels = 3;  // Small Change, Intermediate, Big Bucks
extern const std::array<LevelRow, kLevels> kLevelTable;

}  // namespace pilvo
