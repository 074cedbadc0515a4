// Fuzzes the spin field: arbitrary text read as a number, clamping, setting, stepping and leaving,
// each checked against the field's rules as written here, independently of its code.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "byte_reader.h"
#include "controls.h"

namespace {

using pilvo::SpinField;
using pilvo::fuzz::ByteReader;
using pilvo::fuzz::require;
using Value = SpinField::Value;

constexpr Value kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr Value kInt32Max = std::numeric_limits<std::int32_t>::max();

// What a text reads as: leading blanks, at most one sign, then digits only, within 32 bits.
std::optional<Value> wholeNumberIn(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::string digits(text.substr(i));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc{}) return std::nullopt;
    const Value v = negative ? -magnitude : magnitude;
    if (v < kInt32Min || v > kInt32Max) return std::nullopt;
    return v;
}

void checkReading(const SpinField& field) {
    const std::optional<Value> expected = wholeNumberIn(field.text());
    require(field.value() == expected.value_or(field.lower()),
            "a text reads as its whole number, or as the lower bound when it is not one");
}

// Below the lower bound gives the lower bound, else above the upper gives the upper; no clamping
// at all when the bounds are equal, unless the field pins there.
void checkClamped(const SpinField& field, Value v, Value clamped, bool pinsWhenBoundsMeet) {
    const Value lower = field.lower(), upper = field.upper();
    if (lower == upper) {
        require(clamped == (pinsWhenBoundsMeet ? lower : v), "equal bounds clamp only a pinned field");
    } else if (v < lower) {
        require(clamped == lower, "a value below the lower bound becomes the lower bound");
    } else if (v > upper) {
        require(clamped == upper, "a value above the upper bound becomes the upper bound");
    } else {
        require(clamped == v, "a value within the bounds stays");
    }
    if (lower < upper) require(clamped >= lower && clamped <= upper, "a clamped value is within bounds");
}

// A set value is clamped and written in decimal, and reads back when it fits 32 bits.
void checkSet(const SpinField& field, Value v, bool pins) {
    const Value written = field.clamp(v);
    checkClamped(field, v, written, pins);
    require(field.text() == std::to_string(written), "a set value is written as its decimal text");
    if (written >= kInt32Min && written <= kInt32Max) {
        require(field.value() == written, "a set value reads back");
    }
}

// Text a player could type: digits and signs, with blanks that only a paste could bring.
std::string numberLikeText(ByteReader& in) {
    static constexpr char kAlphabet[] = " +-0123456789";
    std::string s = in.text(14);
    for (char& ch : s) ch = kAlphabet[static_cast<unsigned char>(ch) % (sizeof kAlphabet - 1)];
    return s;
}

void apply(SpinField& field, ByteReader& in, bool pins) {
    switch (in.below(9)) {
        case 0:
        case 1: {
            const std::string typed = in.byte() % 2 == 0 ? in.text(40) : numberLikeText(in);
            const std::string before(field.text());
            const bool taken = field.edit(typed);
            require(taken == pilvo::SpinField::acceptsText(typed), "a field takes exactly the texts it accepts");
            require(field.text() == (taken ? typed : before), "typed text stays as typed, and a refused one changes nothing");
            break;
        }
        case 2: {
            const Value v = in.int32();
            field.setValue(v);
            checkSet(field, v, pins);
            break;
        }
        case 3:
        case 4: {
            const bool up = in.byte() % 2 == 0;
            const Value target = field.value() + (up ? field.step() : -field.step());
            up ? field.stepUp() : field.stepDown();
            checkSet(field, target, pins);
            break;
        }
        case 5:
            // The focus bounds the field anew, as entering an amount does.
            field.focusIn();
            require(field.focused(), "a field that receives the focus has it");
            field.setUpperBound(in.int32());
            break;
        case 6: {
            const std::string before(field.text());
            const Value read = field.value();
            field.focusOut();
            require(!field.focused(), "a field that is left has no focus");
            if (field.clamp(read) != read) {
                checkSet(field, read, pins);
            } else {
                require(field.text() == before, "leaving keeps a text the clamp would not change");
            }
            break;
        }
        case 7: {
            const std::string before(field.text());
            field.setUpperBound(in.int32());
            require(field.text() == before, "a new upper bound does not clamp at once");
            break;
        }
        default: {
            const Value v = in.int32();
            checkClamped(field, v, field.clamp(v), pins);
            break;
        }
    }
    checkReading(field);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const Value value = in.int32(), lower = in.int32(), upper = in.int32();
    const Value step = in.below(100) + 1;
    const bool pins = in.byte() % 2 == 1;
    SpinField field(value, lower, upper, step);
    checkSet(field, value, false);
    field.setClampWhenBoundsMeet(pins);
    while (!in.empty()) apply(field, in, pins);
    return 0;
}
