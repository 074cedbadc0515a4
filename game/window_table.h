// What both front ends know of the window's controls: where each sits in the client area of the
// desktop-sized window (left, top, width, height in pixels; a label takes only its top-left
// corner), the hint it shows as tooltip and says to assistive technology, and how a field is
// named: an amount by its row's label, which says what the bet is on, followed by "amount"; an
// expected value by the text just before it. The two values of the last row share "Dices =" and
// are told apart as one and the other, as their hints do.
#pragma once

#include <array>
#include <string_view>

#include "messages.h"

namespace pilvo {

struct ControlPlace {
    std::string_view name;
    int left, top, width, height;
    std::string_view hint;  // empty for none
};

inline constexpr std::array<ControlPlace, 26> kControlPlaces{{
    {"lround", 344, 16, 38, 13, {}},
    {"lbank", 344, 34, 49, 13, {}},
    {"lprevious", 344, 58, 106, 13, {}},
    {"lcurrent", 344, 72, 98, 13, {}},
    {"Dice1", 56, 32, 66, 66, N_("Dice One")},
    {"Dice2", 148, 32, 66, 66, N_("Dice Two")},
    {"Dice3", 248, 32, 66, 66, N_("Dice Three")},
    {"Label1", 32, 112, 118, 13, {}},
    {"Label5", 248, 112, 30, 13, {}},
    {"Bet1", 56, 128, 145, 21, N_("Nature of the bet on the total")},
    {"BetAmt1", 224, 128, 73, 21, N_("Amount wagered on the properties of dice total")},
    {"Label4", 320, 132, 45, 13, {}},
    {"Value1", 376, 128, 41, 21, N_("The Total you expect")},
    {"Label2", 32, 160, 128, 13, {}},
    {"Bet2", 56, 176, 145, 21, N_("Nature of the bet on a single dice")},
    {"BetAmt2", 224, 176, 73, 21, N_("Amount wagered on the properties of at least 1 dice")},
    {"Label6", 320, 180, 42, 13, {}},
    {"Value2", 376, 176, 41, 21, N_("The expected value of one of the normal dice")},
    {"Label3", 32, 208, 85, 13, {}},
    {"Bet3", 56, 224, 145, 21, N_("Nature of the bet on the value of both dice")},
    {"BetAmt3", 224, 224, 73, 21, N_("Amount wagered on the properties of Both dice")},
    {"Label7", 320, 228, 48, 13, {}},
    {"Value3a", 376, 224, 41, 21, N_("The expected value of one of the normal dice")},
    {"Value3b", 424, 224, 41, 21, N_("The expected value of the other normal dice")},
    {"Button1", 32, 264, 457, 65, {}},
    {"Stat", 0, 343, 526, 19, {}},
}};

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

// The entry of the table for the control named, or nullptr when the table has none.
template <class Table>
constexpr const typename Table::value_type* findNamed(const Table& table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

constexpr const ControlPlace* placeOf(std::string_view name) { return findNamed(kControlPlaces, name); }
constexpr const LabelRoom* roomOf(std::string_view name) { return findNamed(kLabelRooms, name); }

static_assert(placeOf("Stat") == &kControlPlaces.back() && roomOf("Stat") == nullptr);

// The order Tab visits the controls in, the first row's amount last after the button. The first
// takes the focus when the window opens and when a new game starts from the menu.
inline constexpr std::array<std::string_view, 11> kTabOrder{
    "Bet1", "Value1", "Bet2", "Value2", "BetAmt2", "Bet3", "Value3a", "Value3b", "BetAmt3", "Button1", "BetAmt1",
};

struct FieldName {
    std::string_view field;
    std::string_view label;   // the label whose caption, trimmed, starts the name
    std::string_view suffix;
};

inline constexpr std::array<FieldName, 7> kFieldNames{{
    {"BetAmt1", "Label1", N_(", amount")}, {"BetAmt2", "Label2", N_(", amount")},
    {"BetAmt3", "Label3", N_(", amount")}, {"Value1", "Label4", ""},
    // TRANSLATORS: ends the spoken name of the first of the two expected values of "Dices = ": the
    // value expected of one normal die ("Dices =, one"); ", other" names the second.
    {"Value2", "Label6", ""},          {"Value3a", "Label7", N_(", one")},
    // TRANSLATORS: ends the spoken name of the second expected value of "Dices = ": the value
    // expected of the other normal die ("Dices =, other"), not "a different one".
    {"Value3b", "Label7", N_(", other")},
}};

}  // namespace pilvo
