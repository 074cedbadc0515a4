// The state of a game as a value: the money, the turn, the rates and the house's mood, the record
// of the player's last round, the dice, and where the round stands. The rules are functions over it.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue.h"

namespace pilvo {

using RateTable = std::array<RateRow, kCategories>;  // by category - 1, in percent

// Where a round stands. Settling and Settled are the two halves of pressing Ok, before and after
// the money moves; a message box can be open in either.
enum class Phase {
    Opened,       // the window exists and no game has started yet
    Betting,
    Choosing,     // the player's turn: a die must be clicked to make it the boss
    Chosen,       // the player's turn: a boss is chosen and Ok can be pressed
    HouseChosen,  // the house chose the boss and locked the dice
    AllAlike,     // three alike: no boss at all
    Settling,
    Settled,
};

// The bets of the last player-boss round, which the next house-boss round adapts from.
struct SavedRound {
    std::array<std::uint8_t, kCategories> kind{};
    std::array<Money, kCategories> amount{};
    Money gain = 0;
    Money previous = 0;  // the player's money before that round's settlement

    friend bool operator==(const SavedRound&, const SavedRound&) = default;
};

struct GameState {
    Money bank = 0;
    Money previousRound = 0;  // the player's money just before the last settlement
    Money currentRound = 0;   // the player's money now
    std::int32_t roundNo = 0; // rounds completed in this game
    bool houseTurn = false;   // the house picks the boss on the next throw
    std::uint8_t level = 0;   // index into kLevelTable
    Money fee = 0;
    Money bankFloor = 0;      // the player wins when the bank falls below this
    RateTable baseRates{};
    RateTable rates{};
    std::int32_t mood = 0;
    SavedRound saved;
    std::array<int, 3> faces{1, 1, 1};  // Dice1, Dice2, Dice3
    int boss = 0;  // the boss die 1..3 from its choice until the next throw or game; 0 for none
    Phase phase = Phase::Opened;

    // From the throw until the player confirms with Ok.
    bool thrown() const;
    int face(int die) const { return faces[static_cast<std::size_t>(die - 1)]; }

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The two normal dice beside a boss die (1..3), in window order; with no boss (0), dice 1 and 2.
constexpr std::array<int, 2> normalDice(int boss) {
    return boss == 1 ? std::array{2, 3} : boss == 2 ? std::array{1, 3} : std::array{1, 2};
}

// A new game at the state's level; the record of the last player-boss round stays.
void startGame(GameState& state);
// The player's gain of a round moves from the bank to the player (or back, when negative).
void settle(GameState& state, Money gain);
// The fee of a round moves from the player to the bank.
void takeFee(GameState& state);

}  // namespace pilvo
