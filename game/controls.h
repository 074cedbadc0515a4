// The window's controls as values, kept free of any toolkit so the rules can be played headless:
// the spin fields hold the bets as the player enters them (game_state.h), and the rest is what a
// view shows (sheet_view.h).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pilvo {

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// One of the three dice: a face 1..6, green for a normal die and blue for the boss.
struct DieModel {
    int face = 1;
    Rgb colour = kGreen;
    bool enabled = true;
    std::string name;         // its hint, which assistive technology names it by
    std::string description;  // its face, and whether it is the boss

    bool isBoss() const { return colour == kBlue; }

    friend bool operator==(const DieModel&, const DieModel&) = default;
};

// A drop-down list whose selected index is the bet kind; -1 means nothing is selected.
struct ListModel {
    std::vector<std::string> items;
    int selected = -1;
    bool enabled = true;
    bool visible = true;
    std::string name;         // the caption of the label beside it
    // The entry it shows, then its hint: a screen reader reads a list's name and description as
    // it takes the focus, and not every one reads the entry shown.
    std::string description;

    void add(std::string item) { items.push_back(std::move(item)); }

    friend bool operator==(const ListModel&, const ListModel&) = default;
};

struct LabelModel {
    std::string caption;
    bool visible = true;
    bool enabled = true;

    friend bool operator==(const LabelModel&, const LabelModel&) = default;
};

struct ButtonModel {
    std::string caption;
    bool enabled = true;

    friend bool operator==(const ButtonModel&, const ButtonModel&) = default;
};

struct CheckItemModel {
    std::string caption;
    bool checked = false;

    friend bool operator==(const CheckItemModel&, const CheckItemModel&) = default;
};

// A numeric edit field with up and down buttons. Its value lives in its text: reading parses the
// text, setting clamps and writes the text. Typed text is not clamped until the field is left.
// The player's own input is held to the lower of the bound in force and a limit the game gives
// with each input (never below the lower bound); values set by the game keep to the bound alone.
// The field also keeps what the player is doing in it: the selection (from its anchor to the
// caret, in characters) and whether the focus came to it by the keyboard.
class SpinField {
public:
    using Value = std::int64_t;
    static constexpr Value kNoLimit = std::numeric_limits<Value>::max();
    // The longest text a field takes: far more than any number needs, and all a saved game keeps.
    static constexpr std::size_t kLongestText = 32;

    SpinField(Value value, Value lower, Value upper, Value step);

    std::string_view text() const { return {text_.data(), length_}; }
    bool sameText(const SpinField& other) const { return text() == other.text(); }
    Value lower() const { return lower_; }
    Value upper() const { return upper_; }
    Value step() const { return step_; }
    bool focused() const { return focused_; }

    // The text read as a 32-bit whole number (leading blanks and one sign allowed);
    // anything else reads as the lower bound.
    Value value() const { return isNumber_ ? Value{number_} : lower_; }
    Value clamp(Value v) const;
    void setValue(Value v);
    // A new upper bound applies from the next clamp; the present text stays as it is.
    void setUpperBound(Value upper) { upper_ = upper; }
    // The player's steps, by a button or an arrow key. A disabled field refuses them, as it
    // refuses edits, whatever way they come.
    void stepUp(Value limit = kNoLimit) { stepBy(step_, limit); }
    void stepDown(Value limit = kNoLimit) { stepBy(-step_, limit); }

    // Characters the player may type: digits, signs, and control keys such as Backspace.
    static bool acceptsTyped(char32_t ch);
    // What a text put in at once (pasted, or set by assistive technology) may hold: digits, signs
    // and blanks, no longer than the longest text.
    static bool acceptsText(std::string_view text);
    // The player edited the text, with the selection it leaves (the caret at the end when none is
    // given); not clamped yet. A text the field does not accept, or a closed field, changes nothing.
    bool edit(std::string_view text, std::size_t anchor = std::string::npos, std::size_t caret = std::string::npos);
    // The player moved the caret or the selection; held to the text.
    void select(std::size_t anchor, std::size_t caret);
    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }
    bool enteredByKeyboard() const { return byKeyboard_; }
    // The most the player's own input can set the field to under the limit the game gives.
    Value highestByPlayer(Value limit) const { return playerUpper(limit); }

    // Entering by the keyboard selects the whole text, so that typing replaces it; leaving
    // applies the clamp when it changes the value.
    void focusIn(bool byKeyboard = false);
    void focusOut(Value limit = kNoLimit);
    // What leaving does to the text, without leaving: commits an edit in progress.
    void commitEdit(Value limit = kNoLimit);

    // Amount fields clamp even when their bounds meet, so an exhausted field pins at 1.
    void setClampWhenBoundsMeet(bool on) { clampWhenBoundsMeet_ = on; }

    bool enabled = true;
    bool visible = true;

    friend bool operator==(const SpinField&, const SpinField&) = default;

private:
    Value playerUpper(Value limit) const;
    Value clampBetween(Value v, Value upper) const;
    void setByPlayer(Value v, Value limit);
    void stepBy(Value delta, Value limit);

    void setText(std::string_view text);
    void store(std::string_view text);

    // Held in the field itself, so that a game's state is copied as plain bytes.
    std::array<char, kLongestText> text_{};
    std::uint8_t length_ = 0;
    bool isNumber_ = false;  // the text read as a whole number, when it is one
    std::int32_t number_ = 0;
    std::size_t anchor_ = 0, caret_ = 0;
    bool byKeyboard_ = false;
    Value lower_;
    Value upper_;
    Value step_;
    bool focused_ = false;
    bool clampWhenBoundsMeet_ = false;
};

// Reads a whole number the way a spin field does; nothing when the text is not one.
bool readWholeNumber(std::string_view text, std::int32_t& out);

}  // namespace pilvo
