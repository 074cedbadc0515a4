// The generator: the same sequence for a seed everywhere, and no bias in small ranges.
#include <gtest/gtest.h>

#include <array>

#include "random_source.h"

namespace pilvo {
namespace {

// Pinned by an independent computation of the generator, so that a change of the generator, or a platform that computes it differently, shows.
TEST(RandomSource, SeedGivesAFixedSequence) {
    RandomSource source(42);
    std::array<int, 12> draws{};
    for (int& d : draws) d = source.Random(6);
    const std::array<int, 12> expected{2, 5, 3, 3, 3, 4, 0, 5, 2, 3, 1, 1};
    EXPECT_EQ(draws, expected);
    RandomSource again(42);
    EXPECT_EQ(again.Random(6), expected[0]);
}

TEST(RandomSource, DrawsAreUniform) {
    RandomSource source(7);
    for (int n : {1, 3, 5, 6}) {
        std::array<int, 6> counts{};
        const int draws = 60000;
        for (int i = 0; i < draws; ++i) {
            const int r = source.Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            ++counts[static_cast<std::size_t>(r)];
        }
        for (int v = 0; v < n; ++v) {
            EXPECT_NEAR(counts[static_cast<std::size_t>(v)], draws / n, draws / n / 20) << n;
        }
    }
}

TEST(RandomSource, LargeRangesHaveNoModuloBias) {
    // With n = 3 * 2^30, a plain modulo would make the lowest third twice as likely.
    RandomSource source(3);
    const int n = 3 << 29;  // 1.5 * 2^30
    int low = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) low += source.Random(n) < n / 3 ? 1 : 0;
    EXPECT_NEAR(low, draws / 3, draws / 30);
}

}  // namespace
}  // namespace pilvo
