// Everything a front end draws, as plain values computed from the game's state: each control's
// caption, value, bounds, flags and entries, the status line, the level's check marks, whether the
// keys 1 to 3 pick the boss, and the round told for a screen reader. Controls come in the order of
// the names tables (kLabels, kSpinFields).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "controls.h"
#include "game_state.h"

namespace pilvo {

struct FieldView {
    std::string text;
    std::int64_t value = 0, lower = 0, upper = 0, step = 1;
    bool enabled = true;
    bool visible = true;
    bool focused = false;

    friend bool operator==(const FieldView&, const FieldView&) = default;
};

struct SheetView {
    std::array<LabelModel, 11> labels;
    std::array<DieModel, 3> dice;
    std::array<ListModel, 3> lists;  // Bet1..Bet3
    std::array<FieldView, 7> fields;
    ButtonModel button;
    std::string status;
    std::array<CheckItemModel, 3> levels;  // LittleGame1, Intermediate1, BigBucks1
    bool bossKeys = false;
    // Where the focus goes when the control holding it closes, and when the button opens while no
    // open control holds it: the button while it is enabled; empty for nowhere.
    std::string focusRefuge;
    std::string report;  // the round since the view before, in words; empty in viewOf()

    friend bool operator==(const SheetView&, const SheetView&) = default;
};

SheetView viewOf(const GameState& state);
FieldView fieldView(const SpinField& field);

}  // namespace pilvo
