// The extended real arithmetic: exact where it must be, and identical to the 80-bit format.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "ext_real.h"
#include "random_source.h"

namespace pilvo {
namespace {

// Tests ExtReal, a real number with a 64-bit significand, first on results worked out by hand and
// then, where `long double` is the 80-bit format, against the processor's own arithmetic. Values
// enter as integers through real(), pass through divisions and products that each round, and come
// out through truncate() or compare().
ExtReal real(std::int64_t v) { return ExtReal::fromInteger(v); }

std::int64_t stakeRatio(std::int64_t s, std::int64_t savedPrevious, std::int64_t previous,
                        std::int64_t d) {
    // The grouping matters: both quotients are rounded before the product is, and that decides
    // which side of a whole number the result falls on. Multiplying first would give exactly 1 for
    // 30, 1000, 1000, 30, where this gives 0.
    return ((real(s) / real(savedPrevious)) * (real(previous) / real(d))).truncate();
}

TEST(ExtReal, StakeRatioNearWholeNumbersRoundsAtSixtyFourBits) {
    EXPECT_EQ(stakeRatio(30, 1000, 1000, 30), 0) << "30/1000 * 1000/30 ends just below 1";
    EXPECT_EQ(stakeRatio(30, 1990, 1990, 30), 1);
    EXPECT_EQ(stakeRatio(30, 1990, 1982, 3), 9);
}

TEST(ExtReal, IntegersAndExactQuotientsAreExact) {
    // These need up to 63 significant bits, more than the 53 of a double. The last but one is the
    // lowest 64-bit integer, whose magnitude has no positive counterpart in the type.
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{1} << 62,
                           std::int64_t{-1} << 63, INT64_MAX - 1}) {
        EXPECT_EQ(real(v).truncate(), v);
    }
    // Truncation goes toward zero: -5.25 gives -5, where rounding down would give -6.
    EXPECT_EQ((real(-21) / real(4)).truncate(), -5);
    EXPECT_EQ((real(1LL << 40) / real(1LL << 20)).truncate(), 1LL << 20);
    EXPECT_EQ((real(123456789) * real(987654321)).truncate(), 121932631112635269LL);
    EXPECT_EQ((real(7) / real(8)).truncate(), 0);
}

TEST(ExtReal, CompareOrdersBySignThenMagnitude) {
    const ExtReal quarter = real(1) / real(4);
    EXPECT_EQ(compare(real(10) / real(40), quarter), 0);
    EXPECT_EQ(compare(real(9) / real(40), quarter), -1);
    EXPECT_EQ(compare(real(-10) / real(40), quarter), -1);
    EXPECT_EQ(compare(real(0), quarter), -1);
    // Among negative numbers the larger magnitude is the smaller value.
    EXPECT_EQ(compare(real(-3), real(-2)), -1);
    EXPECT_EQ(compare(real(0), real(0)), 0);
}

TEST(ExtReal, ProductsBeyondTheRangeSaturate) {
    const ExtReal big = real(INT64_MAX) * real(4);
    EXPECT_EQ(big.truncate(), INT64_MAX);
    // Four times a number near either end of the 64-bit range cannot be returned, so truncate()
    // gives the end on the side of the sign.
    EXPECT_EQ((real(INT64_MIN + 1) * real(4)).truncate(), INT64_MIN);
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
// Both significand and exponent of a value agree with the same value in `long double`.
void expectSameBits(const ExtReal& ours, long double theirs) {
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(theirs), &exponent);
    ASSERT_EQ(ours.negative(), theirs < 0);
    // frexp() gives a fraction from 0.5 up to 1, so scaling by 2^64 yields an integer with its top
    // bit set, and the exponents differ by 64. For 1.0 the fraction is 0.5 and the exponent 1:
    // significand 2^63, exponent() -63.
    ASSERT_EQ(ours.significand(), static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    ASSERT_EQ(ours.exponent() + 64, exponent);
}

// On x86-64 `long double` is the 80-bit format itself: every result must agree with it bit for bit.
TEST(ExtReal, AgreesWithTheEightyBitFormat) {
    RandomSource source(2024);
    auto draw = [&source](int bits) {
        const std::int64_t v = (std::int64_t{source.Random(1 << 30)} << 30 | source.Random(1 << 30));
        // Keeps the top bits of a 60-bit draw; adding 1 rules out zero, which would be a divisor
        // below.
        return (v >> (60 - bits)) + 1;
    };
    for (int i = 0; i < 200000; ++i) {
        // Widths run from 1 to 31 bits, so the products s * q and p * d stay within 2^62 and
        // cannot overflow.
        const int bits = 1 + i % 31;
        const std::int64_t s = draw(bits), p = draw(bits), q = draw(bits), d = draw(bits);
        const long double expected =
            (static_cast<long double>(s) / static_cast<long double>(p)) *
            (static_cast<long double>(q) / static_cast<long double>(d));
        ASSERT_EQ(stakeRatio(s, p, q, d), static_cast<std::int64_t>(expected))
            << s << "/" << p << " * " << q << "/" << d;
        const auto ld = [](std::int64_t v) { return static_cast<long double>(v); };
        expectSameBits(real(-s) / real(d), ld(-s) / ld(d));
        expectSameBits((real(s) / real(p)) * (real(q) / real(d)), (ld(s) / ld(p)) * (ld(q) / ld(d)));
        // Both factors can be near 2^62, so their product needs far more than 64 bits and the
        // rounding of multiplication alone is tested.
        expectSameBits(real(s * q) * real(-p * d), ld(s * q) * ld(-p * d));
    }
}
#endif

}  // namespace
}  // namespace pilvo
