// Every control of the game window in one table, for every front end: its name, where it sits in
// the client area of the desktop-sized window (left, top, width, height in pixels; a label takes
// only its top-left corner), its kind, the hint it shows as tooltip and says to assistive
// technology, its place in the Tab order, and what names it. A list is named by the label beside
// it; a field by its row's label, which says what the bet is on, followed by ", amount" for an
// amount, or by the text just before it for an expected value. The two values of the last row
// share "Dices =" and are told apart as one and the other, as their hints do. The button's access
// letter is the one its caption marks (the view's).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controls.h"
#include "messages.h"

namespace pilvo {

inline constexpr int kClientWidth = 526;
inline constexpr int kClientHeight = 362;
inline constexpr Rgb kClientColour = kGreen;

enum class ControlKind : std::uint8_t { Label, Die, List, Field, Button, StatusLine };

struct Control {
    std::string_view name;
    int left, top, width, height;
    ControlKind kind;
    std::string_view hint = {};        // empty for none
    int tab = -1;                      // the place in the Tab order; -1 for a control never focused
    std::string_view labelledBy = {};  // the label whose caption, trimmed, starts its name
    std::string_view nameSuffix = {};  // what follows that caption in a field's name
};

inline constexpr std::array<Control, 26> kControls = [] {
    using enum ControlKind;
    return std::array<Control, 26>{{
        {"lround", 344, 16, 38, 13, Label},
        {"lbank", 344, 34, 49, 13, Label},
        {"lprevious", 344, 58, 106, 13, Label},
        {"lcurrent", 344, 72, 98, 13, Label},
        {"Dice1", 56, 32, 66, 66, Die, N_("Dice One")},
        {"Dice2", 148, 32, 66, 66, Die, N_("Dice Two")},
        {"Dice3", 248, 32, 66, 66, Die, N_("Dice Three")},
        {"Label1", 32, 112, 118, 13, Label},
        {"Label5", 248, 112, 30, 13, Label},
        {"Bet1", 56, 128, 145, 21, List, N_("Nature of the bet on the total"), 0, "Label1"},
        {"BetAmt1", 224, 128, 73, 21, Field, N_("Amount wagered on the properties of dice total"), 10, "Label1",
         N_(", amount")},
        {"Label4", 320, 132, 45, 13, Label},
        {"Value1", 376, 128, 41, 21, Field, N_("The Total you expect"), 1, "Label4"},
        {"Label2", 32, 160, 128, 13, Label},
        {"Bet2", 56, 176, 145, 21, List, N_("Nature of the bet on a single dice"), 2, "Label2"},
        {"BetAmt2", 224, 176, 73, 21, Field, N_("Amount wagered on the properties of at least 1 dice"), 4, "Label2",
         N_(", amount")},
        {"Label6", 320, 180, 42, 13, Label},
        {"Value2", 376, 176, 41, 21, Field, N_("The expected value of one of the normal dice"), 3, "Label6"},
        {"Label3", 32, 208, 85, 13, Label},
        {"Bet3", 56, 224, 145, 21, List, N_("Nature of the bet on the value of both dice"), 5, "Label3"},
        {"BetAmt3", 224, 224, 73, 21, Field, N_("Amount wagered on the properties of Both dice"), 8, "Label3",
         N_(", amount")},
        {"Label7", 320, 228, 48, 13, Label},
        {"Value3a", 376, 224, 41, 21, Field, N_("The expected value of one of the normal dice"), 6, "Label7",
         // TRANSLATORS: ends the name of the first of the two fields for the values of both dice.
         N_(", one")},
        {"Value3b", 424, 224, 41, 21, Field, N_("The expected value of the other normal dice"), 7, "Label7",
         // TRANSLATORS: ends the name of the second of the two fields for the values of both dice.
         N_(", other")},
        {"Button1", 32, 264, 457, 65, Button, {}, 9},
        {"Stat", 0, 343, 526, 19, StatusLine},
    }};
}();

// A control by its place in kControls; -1 stands for none.
using ControlId = int;
inline constexpr ControlId kNoControl = -1;

constexpr ControlId controlId(std::string_view name) {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].name == name) return static_cast<ControlId>(i);
    }
    return kNoControl;
}

constexpr const Control* controlNamed(std::string_view name) {
    const ControlId id = controlId(name);
    return id == kNoControl ? nullptr : &kControls[static_cast<std::size_t>(id)];
}

// The names of the controls of one kind, in the table's order, which is every view's order.
template <std::size_t N>
constexpr std::array<std::string_view, N> namesOf(ControlKind kind) {
    std::array<std::string_view, N> names{};
    std::size_t n = 0;
    for (const Control& c : kControls) {
        if (c.kind == kind) names[n++] = c.name;
    }
    return names;
}

// The labels in window order, which is a view's order of them.
inline constexpr std::array<std::string_view, 11> kLabels{
    "lround", "lbank", "lprevious", "lcurrent", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
};
inline constexpr auto kDice = namesOf<3>(ControlKind::Die);
inline constexpr auto kLists = namesOf<3>(ControlKind::List);

// Where the label of that name stands in kLabels (and in a view's labels).
constexpr std::size_t labelIndex(std::string_view name) {
    std::size_t i = 0;
    while (i < kLabels.size() && kLabels[i] != name) ++i;
    return i;
}

// The order Tab visits the controls in, the first row's amount last after the button. The first
// takes the focus when the window opens and when a new game starts from the menu.
inline constexpr std::array<ControlId, 11> kTabOrder = [] {
    std::array<ControlId, 11> order{};
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].tab >= 0) order[static_cast<std::size_t>(kControls[i].tab)] = static_cast<ControlId>(i);
    }
    return order;
}();

static_assert(kControls[static_cast<std::size_t>(kTabOrder[0])].name == "Bet1");
static_assert(kControls[static_cast<std::size_t>(kTabOrder[10])].name == "BetAmt1");
static_assert(kLabels[0] == "lround" && kLabels[10] == "Label7" && kLists[2] == "Bet3");

// How far a label's text may reach, left and right, when a language makes it longer than the
// English it was placed for: one that fits where it stands stays there; a longer one moves left,
// and one longer than the room breaks into lines there, its middle where the one line's was, and
// pushes the label below it (listed after it) down as far as it needs.
struct LabelRoom {
    std::string_view name;
    int leftmost, rightmost;
    std::string_view above;  // the label it stays below, or none
};

inline constexpr std::array<LabelRoom, 11> kLabelRooms{{
    {"lround", 318, 524, {}},
    {"lbank", 318, 524, "lround"},
    {"lprevious", 318, 524, "lbank"},
    {"lcurrent", 318, 524, "lprevious"},
    {"Label1", 32, 244, {}},
    {"Label2", 32, 522, {}},
    {"Label3", 32, 522, {}},
    {"Label5", 224, 316, {}},
    {"Label4", 301, 372, {}},
    {"Label6", 301, 372, {}},
    {"Label7", 301, 372, {}},
}};

constexpr const LabelRoom* roomOf(std::string_view name) {
    for (const LabelRoom& room : kLabelRooms) {
        if (room.name == name) return &room;
    }
    return nullptr;
}

// While a button of a spin field is held down it steps again after this wait, then at this pace.
inline constexpr int kRepeatDelayMs = 300;
inline constexpr int kRepeatIntervalMs = 100;

}  // namespace pilvo
