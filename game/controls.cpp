// Reading, clamping and the focus rules of the spin field.
#include "controls.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "messages.h"

namespace pilvo {

// Writes to out only on success. Blanks are skipped only in front, so "12 " is refused, as is a
// second sign.
bool readWholeNumber(std::string_view text, std::int32_t& out) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Nothing is left after the blanks and the sign: an empty text or a lone "-" is not a number.
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char may hold for bytes above
        // 127.
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(ch)) return false;
        magnitude = magnitude * 10 + (ch - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is. The extra 1 lets 2147483648 through for the lowest negative number; the check after
        // the loop refuses it without a minus.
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

SpinField::Value SpinField::clamp(Value v) const { return clampBetween(v, upper_); }

SpinField::Value SpinField::clampBetween(Value v, Value upper) const {
    // Bounds that meet mean no bounds at all unless the flag is set. The upper bound passed in may
    // already be lowered by a player's limit: with a lower bound of 1 and nothing left to stake,
    // it becomes 1 and only the flag pins the field there.
    if (lower_ == upper && !clampWhenBoundsMeet_) return v;
    if (v < lower_) return lower_;
    if (v > upper) return upper;
    return v;
}

SpinField::Value SpinField::playerUpper(Value limit) const {
    if (limit == kNoLimit) return upper_;
    // The lower bound wins over the limit: within 1 to 500, a limit of 200 gives 200 and a limit
    // of -50 gives 1.
    return std::max(lower_, std::min(upper_, limit));
}

// A text written by the field itself leaves the caret at its end, with nothing selected.
// The room after the text is kept blank, so that two fields showing the same are equal.
void SpinField::store(std::string_view text) {
    const std::size_t length = std::min(text.size(), kLongestText);
    std::fill(std::copy_n(text.begin(), length, text_.begin()), text_.end(), '\0');
    length_ = static_cast<std::uint8_t>(length);
    anchor_ = caret_ = length_;
    // readWholeNumber leaves the number alone on failure, and a stale one would make fields with
    // equal texts compare unequal.
    number_ = 0;
    isNumber_ = readWholeNumber(this->text(), number_);
}

void SpinField::setText(std::string_view text) {
    // Rewriting the same text would move the caret and drop the selection.
    if (text != this->text()) store(text);
}

void SpinField::setValue(Value v) { setText(Decimal(clamp(v))); }

void SpinField::setByPlayer(Value v, Value limit) { setText(Decimal(clampBetween(v, playerUpper(limit)))); }

void SpinField::stepBy(Value delta, Value limit) {
    // A text that is not a number steps from the lower bound, since value() reads it as that.
    if (enabled) setByPlayer(value() + delta, limit);
}

bool SpinField::acceptsTyped(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || ch == U'+' || ch == U'-' || ch < 0x20 || ch == 0x7f;
}

bool SpinField::acceptsText(std::string_view text) {
    // Only the characters and the length are checked, not the form: "1-2" is accepted and then
    // reads as the lower bound.
    return text.size() <= kLongestText && std::all_of(text.begin(), text.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == ' ';
           });
}

bool SpinField::edit(std::string_view text, std::size_t anchor, std::size_t caret) {
    if (!enabled || !acceptsText(text)) return false;
    store(text);
    // Comes after store, which puts the caret at the end and sets the length that select holds
    // both positions to.
    if (anchor != std::string::npos && caret != std::string::npos) select(anchor, caret);
    return true;
}

void SpinField::select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min<std::size_t>(anchor, length_);
    caret_ = std::min<std::size_t>(caret, length_);
}

void SpinField::focusIn(bool byKeyboard) {
    focused_ = true;
    byKeyboard_ = byKeyboard;
    if (byKeyboard) {
        anchor_ = 0;
        caret_ = length_;
    }
}

void SpinField::focusOut(Value limit) {
    focused_ = false;
    byKeyboard_ = false;
    commitEdit(limit);
}

void SpinField::commitEdit(Value limit) {
    const Value read = value();
    // Compares values, not texts, so an empty field stays empty and reads as the lower bound,
    // while 900 under a limit of 300 is rewritten as "300".
    if (clampBetween(read, playerUpper(limit)) != read) setByPlayer(read, limit);
}

}  // namespace pilvo
