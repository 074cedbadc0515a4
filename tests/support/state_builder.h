// Named steps that build a game's state for a test from the state a sheet holds, and hand it back.
#pragma once

#include <array>
#include <cstdint>

#include "game_state.h"
#include "sheet_rules.h"

namespace pilvo::testing {

// Changes the bets as entered, as a test sets a game up, without the player's input and its events.
template <typename Change>
void enter(Tsheet& sheet, Change change) {
    GameState s = sheet.state();
    change(s.entry);
    sheet.resume(s);
}

class StateBuilder {
public:
    explicit StateBuilder(GameState from) : s_(from) {}

    // The player's money now and the bank's.
    StateBuilder& money(Money current, Money bank) {
        s_.currentRound = current;
        s_.bank = bank;
        return *this;
    }
    StateBuilder& previousRound(Money previous) {
        s_.previousRound = previous;
        return *this;
    }
    StateBuilder& roundNo(std::int32_t completed) {
        s_.roundNo = completed;
        return *this;
    }
    StateBuilder& housesTurn(bool house = true) {
        s_.houseTurn = house;
        return *this;
    }
    StateBuilder& mood(std::int32_t mood) {
        s_.mood = mood;
        return *this;
    }
    // Category 1..3, kind 0..9.
    StateBuilder& rate(int category, int kind, std::int32_t rate) {
        s_.rates[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(kind)] = rate;
        return *this;
    }
    StateBuilder& baseRates() {
        s_.rates = s_.baseRates;
        return *this;
    }
    // The record of a player-boss round: its kinds and amounts, its gain and the money before it.
    StateBuilder& recorded(std::array<std::uint8_t, 3> kinds, std::array<Money, 3> amounts, Money gain,
                           Money previous) {
        s_.saved = {kinds, amounts, gain, previous};
        return *this;
    }
    StateBuilder& faces(int first, int second, int third) {
        s_.faces = {first, second, third};
        return *this;
    }
    // A round thrown and standing in the given phase, with the given die as boss (0 for none).
    StateBuilder& thrown(Phase phase, int boss = 0) {
        s_.phase = phase;
        s_.boss = boss;
        return *this;
    }

    // The money labels show the money as it stands, as after a report.
    StateBuilder& reported() {
        s_.shown = MoneyLabels{s_.bank, s_.previousRound, s_.currentRound, s_.roundNo + 1};
        return *this;
    }

    GameState build() const { return s_; }
    void applyTo(Tsheet& sheet) const { sheet.resume(s_); }

private:
    GameState s_;
};

// Starts from what the sheet holds now.
inline StateBuilder from(const Tsheet& sheet) { return StateBuilder(sheet.state()); }
inline StateBuilder from(const GameState& state) { return StateBuilder(state); }

}  // namespace pilvo::testing
