// PCG-XSH-RR 32: a 64-bit linear congruential state with a permuted 32-bit output.
#include "random_source.h"

namespace pilvo {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

RandomSource::RandomSource(std::uint64_t seed) {
    next();
    state_ += seed;
    next();
}

std::uint32_t RandomSource::next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

int RandomSource::Random(int n) {
    const auto bound = static_cast<std::uint32_t>(n);
    // Reject the few lowest outputs that would make some results more likely than others.
    const std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint32_t r = next();
        if (r >= threshold) return static_cast<int>(r % bound);
    }
}

}  // namespace pilvo
