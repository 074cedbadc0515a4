// Multiplication and long division on 64-bit significands, rounded to nearest, ties to even.
#include "ext_real.h"

#include <bit>
#include <cassert>
#include <limits>

namespace pilvo {

namespace {

struct Wide {
    std::uint64_t high, low;
};

Wide multiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xffffffffU, aHigh = a >> 32U;
    const std::uint64_t bLow = b & 0xffffffffU, bHigh = b >> 32U;
    const std::uint64_t p0 = aLow * bLow, p1 = aLow * bHigh, p2 = aHigh * bLow, p3 = aHigh * bHigh;
    const std::uint64_t middle = (p0 >> 32U) + (p1 & 0xffffffffU) + (p2 & 0xffffffffU);
    return {p3 + (p1 >> 32U) + (p2 >> 32U) + (middle >> 32U), (middle << 32U) | (p0 & 0xffffffffU)};
}

int bitLength(const Wide& w) {
    return w.high != 0 ? 128 - std::countl_zero(w.high) : 64 - std::countl_zero(w.low);
}

}  // namespace

ExtReal ExtReal::fromInteger(std::int64_t value) {
    ExtReal r;
    if (value == 0) return r;
    r.negative_ = value < 0;
    const std::uint64_t magnitude = r.negative_ ? 0U - static_cast<std::uint64_t>(value)
                                                : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    r.mantissa_ = magnitude << static_cast<unsigned>(shift);
    r.exponent_ = -shift;
    return r;
}

// Rounds (high:low) * 2^exponent, plus a non-zero tail below its last bit when sticky, to 64 bits.
// The callers always pass more than 64 significant bits.
ExtReal ExtReal::rounded(bool negative, std::uint64_t high, std::uint64_t low, int exponent,
                         bool sticky) {
    const int length = bitLength({high, low});
    assert(length > 64 && length <= 128);
    const auto shift = static_cast<unsigned>(length - 64);
    std::uint64_t mantissa = shift == 64 ? high : (high << (64U - shift)) | (low >> shift);
    const std::uint64_t dropped = shift == 64 ? low : low & ((std::uint64_t{1} << shift) - 1U);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1U);
    const bool roundUp = dropped > half || (dropped == half && (sticky || (mantissa & 1U) != 0));
    int resultExponent = exponent + static_cast<int>(shift);
    if (roundUp && ++mantissa == 0) {
        mantissa = std::uint64_t{1} << 63U;
        ++resultExponent;
    }
    ExtReal r;
    r.negative_ = negative;
    r.mantissa_ = mantissa;
    r.exponent_ = resultExponent;
    return r;
}

ExtReal operator*(const ExtReal& a, const ExtReal& b) {
    if (a.isZero() || b.isZero()) return {};
    const Wide product = multiplyWide(a.mantissa_, b.mantissa_);
    return ExtReal::rounded(a.negative_ != b.negative_, product.high, product.low,
                            a.exponent_ + b.exponent_, false);
}

ExtReal operator/(const ExtReal& a, const ExtReal& b) {
    assert(!b.isZero());
    if (a.isZero()) return {};
    // Long division of the significands, one quotient bit at a time, 66 bits in all: the ratio lies
    // in (1/2, 2), so that leaves at least 65 significant bits, one more than is kept.
    constexpr int kQuotientBits = 66;
    const std::uint64_t divisor = b.mantissa_;
    std::uint64_t remainder = a.mantissa_;
    bool carry = false;  // the remainder's 65th bit, after a shift
    Wide quotient{0, 0};
    for (int i = 0; i < kQuotientBits; ++i) {
        const bool bit = carry || remainder >= divisor;
        if (bit) remainder -= divisor;  // wraps correctly when the carry was set
        quotient = {(quotient.high << 1U) | (quotient.low >> 63U), (quotient.low << 1U) | (bit ? 1U : 0U)};
        carry = (remainder >> 63U) != 0;
        remainder <<= 1U;
    }
    return ExtReal::rounded(a.negative_ != b.negative_, quotient.high, quotient.low,
                            a.exponent_ - b.exponent_ - (kQuotientBits - 1), carry || remainder != 0);
}

std::int64_t ExtReal::truncate() const {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (isZero()) return 0;
    if (exponent_ >= 0) return negative_ ? std::numeric_limits<std::int64_t>::min() : kMax;
    if (exponent_ <= -64) return 0;
    const std::uint64_t magnitude = mantissa_ >> static_cast<unsigned>(-exponent_);
    const auto value = static_cast<std::int64_t>(magnitude);  // below 2^63 after a shift
    return negative_ ? -value : value;
}

int compare(const ExtReal& a, const ExtReal& b) {
    const int signA = a.isZero() ? 0 : (a.negative_ ? -1 : 1);
    const int signB = b.isZero() ? 0 : (b.negative_ ? -1 : 1);
    if (signA != signB || signA == 0) return signA < signB ? -1 : (signA > signB ? 1 : 0);
    int magnitude = 0;
    if (a.exponent_ != b.exponent_) {
        magnitude = a.exponent_ < b.exponent_ ? -1 : 1;
    } else if (a.mantissa_ != b.mantissa_) {
        magnitude = a.mantissa_ < b.mantissa_ ? -1 : 1;
    }
    return signA * magnitude;
}

}  // namespace pilvo
