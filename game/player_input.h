// The player's input as data: what a front end forwards to the sheet, named the same way by every
// front end, so the browser page and a replayed script drive the rules through one door.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "keys.h"
#include "sheet_rules.h"
#include "window_table.h"

namespace pilvo {

struct PlayerInput {
    // Set gives a field a value as typing it and leaving would, without leaving; the value is the
    // text, a whole number, and is held to the field's bounds. Focus gives a control the focus
    // (number 1 when by the keyboard); FocusIn and FocusOut give a field the focus and take it
    // from the field to nowhere. Select moves a field's selection; Key is a key pressed, and
    // CloseMessage the player closing the message shown.
    enum class Kind {
        Show, Pick, Die, Button, FocusIn, FocusOut, Edit, StepUp, StepDown, Set, Menu, Focus, Select, Key,
        CloseMessage,
    };
    static constexpr std::size_t kNoPlace = std::string::npos;

    Kind kind = Kind::Show;
    std::string name;  // the control or menu item it is for
    int number = 0;    // the list (1..3) of a pick, or the die (1..3)
    int entry = -1;    // the entry picked
    std::string text;  // the field's new text of an edit
    std::size_t anchor = kNoPlace, caret = kNoPlace;  // the selection an edit or a select leaves
    Key key;           // of a key pressed

    static PlayerInput of(Kind kind, std::string name = {}, int number = 0, int entry = -1, std::string text = {}) {
        PlayerInput input;
        input.kind = kind;
        input.name = std::move(name);
        input.number = number;
        input.entry = entry;
        input.text = std::move(text);
        return input;
    }
    static PlayerInput show() { return of(Kind::Show); }
    static PlayerInput pick(int list, int entry) { return of(Kind::Pick, {}, list, entry); }
    static PlayerInput die(int number) { return of(Kind::Die, {}, number); }
    static PlayerInput button() { return of(Kind::Button); }
    static PlayerInput menu(std::string item) { return of(Kind::Menu, std::move(item)); }
    static PlayerInput field(Kind kind, std::string name, std::string text = {}) {
        return of(kind, std::move(name), 0, -1, std::move(text));
    }
    static PlayerInput focus(std::string control, bool byKeyboard = false) {
        return of(Kind::Focus, std::move(control), byKeyboard ? 1 : 0);
    }
    static PlayerInput edit(std::string field, std::string text, std::size_t anchor, std::size_t caret) {
        PlayerInput input = of(Kind::Edit, std::move(field), 0, -1, std::move(text));
        input.anchor = anchor;
        input.caret = caret;
        return input;
    }
    static PlayerInput select(std::string field, std::size_t anchor, std::size_t caret) {
        PlayerInput input = of(Kind::Select, std::move(field));
        input.anchor = anchor;
        input.caret = caret;
        return input;
    }
    static PlayerInput press(Key key) {
        PlayerInput input = of(Kind::Key);
        input.key = std::move(key);
        return input;
    }
    static PlayerInput closeMessage() { return of(Kind::CloseMessage); }

    friend bool operator==(const PlayerInput&, const PlayerInput&) = default;
};

// Reads a command word ("show", "pick", "die", "button", "focusIn", "focusOut", "edit", "stepUp",
// "stepDown", "set", "menu", "focus", "select", "key", "closeMessage"); false for any other word.
bool readInputKind(std::string_view word, PlayerInput::Kind& kind);
// The command word of a kind.
std::string_view inputKindWord(PlayerInput::Kind kind);

// The spin field of that name, or none.
const FieldOf* spinFieldNamed(std::string_view name);

// Runs the input through the handler a front end would call. Input naming no control, a list or
// die out of range, is ignored and returns false, as are a key and the closing of a message, which
// only the door knows what to do with.
bool applyInput(Tsheet& sheet, const PlayerInput& input);

}  // namespace pilvo
