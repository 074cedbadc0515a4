// The player's input as data: what a front end forwards to the sheet, named the same way by every
// front end, so the browser page and a replayed script drive the rules through one door.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "sheet_rules.h"

namespace pilvo {

struct PlayerInput {
    // Set gives a field a value as typing it and leaving would, without leaving; the value is the
    // text, a whole number, and is held to the field's bounds.
    enum class Kind { Show, Pick, Die, Button, FocusIn, FocusOut, Edit, StepUp, StepDown, Set, Menu };
    Kind kind = Kind::Show;
    std::string name;  // the spin field or menu item it is for
    int number = 0;    // the list (1..3) of a pick, or the die (1..3)
    int entry = -1;    // the entry picked
    std::string text;  // the field's new text of an edit

    static PlayerInput show() { return {Kind::Show, {}, 0, -1, {}}; }
    static PlayerInput pick(int list, int entry) { return {Kind::Pick, {}, list, entry, {}}; }
    static PlayerInput die(int number) { return {Kind::Die, {}, number, -1, {}}; }
    static PlayerInput button() { return {Kind::Button, {}, 0, -1, {}}; }
    static PlayerInput menu(std::string item) { return {Kind::Menu, std::move(item), 0, -1, {}}; }
    static PlayerInput field(Kind kind, std::string name, std::string text = {}) {
        return {kind, std::move(name), 0, -1, std::move(text)};
    }
};

// Reads a command word ("show", "pick", "die", "button", "focusIn", "focusOut", "edit", "stepUp",
// "stepDown", "set", "menu"); false for any other word.
bool readInputKind(std::string_view word, PlayerInput::Kind& kind);

// The labels under the names every front end gives them, in window order.
inline constexpr std::array<std::string_view, 11> kLabels{
    "lround", "lbank", "lprevious", "lcurrent", "Label1", "Label2",
    "Label3", "Label4", "Label5", "Label6", "Label7",
};

// Where the label of that name stands in kLabels (and in a view's labels).
constexpr std::size_t labelIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < kLabels.size() && kLabels[i] != name) ++i;
    return i;
}

// The spin field of that name, or none.
const FieldOf* spinFieldNamed(std::string_view name);

// Runs the input through the handler a front end would call. Input naming no control, a list or
// die out of range, is ignored and returns false.
bool applyInput(Tsheet& sheet, const PlayerInput& input);

}  // namespace pilvo
