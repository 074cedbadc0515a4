// Real numbers with a 64-bit significand, every operation rounding to nearest with ties to even,
// computed with integers only. The house's stake ratio is defined at exactly this precision, and a
// ratio near a whole number truncates differently at any other, so the result must not depend on
// what the compiler makes of `long double`.
#pragma once

#include <cstdint>

namespace pilvo {

class ExtReal {
public:
    constexpr ExtReal() = default;
    static ExtReal fromInteger(std::int64_t value);

    friend ExtReal operator*(const ExtReal& a, const ExtReal& b);
    // The divisor must not be zero.
    friend ExtReal operator/(const ExtReal& a, const ExtReal& b);

    // Truncated toward zero; values beyond the 64-bit range saturate.
    std::int64_t truncate() const;
    // -1, 0 or 1 as a is below, equal to or above b.
    friend int compare(const ExtReal& a, const ExtReal& b);

    bool isZero() const { return mantissa_ == 0; }
    bool negative() const { return negative_; }
    // The value is significand() * 2^exponent(); a non-zero significand has its top bit set.
    std::uint64_t significand() const { return mantissa_; }
    int exponent() const { return exponent_; }

private:
    // The value is (-1)^negative * mantissa * 2^exponent; a non-zero mantissa has its top bit set.
    bool negative_ = false;
    std::uint64_t mantissa_ = 0;
    int exponent_ = 0;

    static ExtReal rounded(bool negative, std::uint64_t high, std::uint64_t low, int exponent,
                           bool sticky);
};

}  // namespace pilvo
