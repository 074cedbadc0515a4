// The keys of the game window, as every front end names them, and what each does: a front end
// turns its toolkit's key press into a Key and hands it to the door, which answers whether the
// focused control's own handling gets it (typing in a field, opening a list) or the game used it.
//
// What a key does, by where the focus is (the first row that applies):
//
// | where                 | key                                  | does                              |
// |-----------------------|--------------------------------------|-----------------------------------|
// | a message is open     | Enter, Space, Escape                 | closes the message                |
// | a message is open     | any other                            | nothing                           |
// | anywhere              | Tab, Shift+Tab                       | the next (previous) open control  |
// |                       |                                      | in the Tab order, round the end   |
// | anywhere              | Alt+a menu's letter                  | opens that menu                   |
// | anywhere              | Alt+the button's letter, while open  | the focus to the button, press it |
// | not in a field        | 1, 2, 3, while the boss is chosen    | makes that die the boss           |
// | the button            | Enter, Space                         | presses it; held down, nothing    |
// | a list                | Up, Down                             | the entry above, below            |
// | a list                | Home, End, Page Up, Page Down        | the first, last entry             |
// | a field               | Up, Down (held down: again)          | a step up, down                   |
// | a field               | a character it does not take         | nothing, with a beep              |
// | a field               | Space                                | nothing, with a beep              |
// | anywhere              | Enter                                | nothing                           |
// | anywhere              | any other                            | the control's own                 |
//
// A field takes digits and signs as typed; what else reaches its text (a paste) is held to the
// field's rules when the edit comes in (SpinField::acceptsText).
#pragma once

#include <string>
#include <string_view>

#include "sheet_view.h"

namespace pilvo {

struct Key {
    // A named key ("Tab", "Enter", "Space", "Escape", "Up", "Down", "Left", "Right", "Home", "End",
    // "PageUp", "PageDown", "Backspace", "Delete", "Insert", "F1" to "F12"), or else the text the
    // key types in UTF-8 ("5", "+", "a").
    std::string name;
    // The letter or digit printed on the physical key ('a' to 'z', '0' to '9'), whatever character
    // the keyboard's layout or a held Option key makes of it; 0 when the front end cannot tell.
    char letter = 0;
    bool shift = false, alt = false, ctrl = false, meta = false;
    bool repeat = false;  // sent again while the key is held down

    friend bool operator==(const Key&, const Key&) = default;
};

enum class KeyDoes {
    Pass,            // the focused control's own handling
    Nothing,         // used up
    Refuse,          // used up, with a beep
    FocusNext,
    FocusPrevious,
    PressButton,
    ButtonByLetter,  // the focus to the button, then press it
    PickPrevious,
    PickNext,
    PickFirst,
    PickLast,
    StepUp,
    StepDown,
    ChooseBoss,      // number: the die
    OpenMenu,        // menu: its name
    CloseMessage,
};

struct KeyAction {
    KeyDoes does = KeyDoes::Pass;
    int number = 0;
    std::string_view menu = {};

    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// What the key does in the window the view shows; a message is open while messageOpen.
KeyAction keyAction(const SheetView& view, const Key& key, bool messageOpen = false);

// The letter a caption marks with '&' ("&Throw Dice": "t"), lowered; empty for none.
std::string accessLetter(std::string_view caption);

}  // namespace pilvo
