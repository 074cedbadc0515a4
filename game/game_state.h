// The state of a game as a value: the money, the turn, the rates and the house's mood, the record
// of the player's last round, the dice, where the round stands, and the bets as the player enters
// them. The rules are functions over it; what a front end draws is computed from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "catalogue.h"
#include "controls.h"
#include "round_bets.h"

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

// The bet controls as the player leaves them: the kind picked in each list (-1 for none) and the
// seven fields, texts being typed included. An expected value's field is shown, with its caption,
// while kind 9 is picked in its list.
struct BetEntry {
    std::array<int, kCategories> picked{-1, -1, -1};  // in Bet1, Bet2, Bet3
    bool listsEnabled = true;
    // The captions of the expected values (Label4, Label6, Label7) are shown with their fields, and
    // enabled or not as the last pick in their list left them.
    std::array<bool, kCategories> captionEnabled{true, true, true};
    SpinField BetAmt1{10, 1, 2000, 10}, BetAmt2{10, 1, 2000, 10}, BetAmt3{10, 1, 2000, 10};
    SpinField Value1{2, 2, 12, 1}, Value2{1, 1, 6, 1}, Value3a{1, 1, 6, 1}, Value3b{1, 1, 6, 1};

    BetEntry();
    // Category 1..3.
    SpinField& amount(int category) { return category == 1 ? BetAmt1 : category == 2 ? BetAmt2 : BetAmt3; }
    const SpinField& amount(int category) const {
        return category == 1 ? BetAmt1 : category == 2 ? BetAmt2 : BetAmt3;
    }
    int& kind(int category) { return picked[static_cast<std::size_t>(category - 1)]; }
    int kind(int category) const { return picked[static_cast<std::size_t>(category - 1)]; }

    friend bool operator==(const BetEntry&, const BetEntry&) = default;
};

// What the money labels show: what the last report wrote, which a settlement changes only at the
// next report.
struct MoneyLabels {
    Money bank = 0, previousRound = 0, currentRound = 0;
    std::int32_t round = 1;

    friend bool operator==(const MoneyLabels&, const MoneyLabels&) = default;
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
    BetEntry entry;
    std::optional<RoundBets> staked;   // the bets of the round thrown, until it is over
    std::optional<MoneyLabels> shown;  // none until the first report
    std::uint8_t markedLevel = 0;      // the level the menu marks, as the last choice of one left it
    // The control holding the window's focus, by its place in the window's table of controls
    // (window_table.h); -1 for none. A spin field that holds it is also marked focused itself.
    int focus = -1;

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
