// Fitting the window's texts into their rooms, once for every front end: a front end measures text
// in its own font and places what these functions return.
//
// A label whose text fits where it stands stays there; a longer one moves left within its room
// (window_table.h), and one longer than the room breaks into lines there, at blanks, its middle
// where the one line's was, pushing the label below it down as far as it needs. A closed list
// whose entry is wider than the list loses blanks before its rate, then shows its name cut short and
// its rate whole.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "controls.h"

namespace pilvo {

// The width of a text in the front end's font, in pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(std::string_view text) const = 0;
};

struct LabelFit {
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;  // the caption, its lines broken by "\n" where it is broken

    friend bool operator==(const LabelFit&, const LabelFit&) = default;
};

// The labels (in kLabels order) placed in the desktop-sized window, lineHeight being the height of
// one line of their font.
std::array<LabelFit, 11> fitLabels(const std::array<LabelModel, 11>& labels, const TextMeasure& measure, int lineHeight);

// What a closed list shows of its entry ("Prime Number       120%"): the entry itself when it is no
// wider than room; else the entry with fewer of the blanks before its rate (at least one) when that
// is; otherwise its name cut short with an ellipsis and the rate whole, no wider than shortRoom
// (the room left beside the list's arrow), or the rate alone.
std::string closedListText(std::string_view entry, double room, double shortRoom, const TextMeasure& measure);

}  // namespace pilvo
