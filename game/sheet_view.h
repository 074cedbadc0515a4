// Everything a front end draws, as plain values computed from the game's state: each control's
// caption, value, bounds, flags, entries and what assistive technology names it, the status line,
// the level's check marks, which control has the focus, whether tooltips show, whether the keys 1
// to 3 pick the boss, and what to tell a screen reader now. Controls come in the order of the
// window's table (kLabels, kDice, kLists, kSpinFields).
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
    std::size_t anchor = 0, caret = 0;  // the selection, in characters
    std::string name;                   // what assistive technology names it
    std::string description;            // its hint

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
    int focus = -1;        // the control with the focus, by its place in kControls; -1 for none
    bool tooltips = true;  // hints show as tooltips
    // What a screen reader is told as this view shows: the round since the view before in words
    // (the report), then the entry a list was set to and the caption of a button that takes the
    // focus or changes it there; both empty in viewOf().
    std::string report;
    std::string announce;

    friend bool operator==(const SheetView&, const SheetView&) = default;
};

SheetView viewOf(const GameState& state);
FieldView fieldView(const SpinField& field);

// The name of the control with the view's focus, empty for none.
std::string_view focusName(const SheetView& view);
// A list's entry as a screen reader hears it: without the blanks that line up the rates.
std::string spokenEntry(const ListModel& list);

}  // namespace pilvo
