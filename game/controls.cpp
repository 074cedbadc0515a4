// Reading, clamping and the focus rules of the spin field.
#include "controls.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace pilvo {

bool readWholeNumber(const std::string& text, std::int32_t& out) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(ch)) return false;
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

SpinField::SpinField(Value value, Value lower, Value upper, Value step)
    : lower_(lower), upper_(upper), step_(step) {
    setValue(value);
}

SpinField::Value SpinField::value() const {
    std::int32_t v = 0;
    return readWholeNumber(text_, v) ? Value{v} : lower_;
}

SpinField::Value SpinField::clamp(Value v) const { return clampBetween(v, upper_); }

SpinField::Value SpinField::clampBetween(Value v, Value upper) const {
    if (lower_ == upper && !clampWhenBoundsMeet_) return v;
    if (v < lower_) return lower_;
    if (v > upper) return upper;
    return v;
}

SpinField::Value SpinField::playerUpper(Value limit) const {
    if (limit == kNoLimit) return upper_;
    return std::max(lower_, std::min(upper_, limit));
}

// A text written by the field itself leaves the caret at its end, with nothing selected.
void SpinField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    anchor_ = caret_ = text_.size();
}

void SpinField::setValue(Value v) { setText(std::to_string(clamp(v))); }

void SpinField::setByPlayer(Value v, Value limit) { setText(std::to_string(clampBetween(v, playerUpper(limit)))); }

void SpinField::stepBy(Value delta, Value limit) {
    if (enabled) setByPlayer(value() + delta, limit);
}

bool SpinField::acceptsTyped(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || ch == U'+' || ch == U'-' || ch < 0x20 || ch == 0x7f;
}

bool SpinField::acceptsText(std::string_view text) {
    return text.size() <= kLongestText && std::all_of(text.begin(), text.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == ' ';
           });
}

bool SpinField::edit(std::string text, std::size_t anchor, std::size_t caret) {
    if (!enabled || !acceptsText(text)) return false;
    text_ = std::move(text);
    anchor_ = caret_ = text_.size();
    if (anchor != std::string::npos && caret != std::string::npos) select(anchor, caret);
    return true;
}

void SpinField::select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

void SpinField::focusIn(bool byKeyboard) {
    focused_ = true;
    byKeyboard_ = byKeyboard;
    if (byKeyboard) {
        anchor_ = 0;
        caret_ = text_.size();
    }
}

void SpinField::focusOut(Value limit) {
    focused_ = false;
    byKeyboard_ = false;
    commitEdit(limit);
}

void SpinField::commitEdit(Value limit) {
    const Value read = value();
    if (clampBetween(read, playerUpper(limit)) != read) setByPlayer(read, limit);
}

}  // namespace pilvo
