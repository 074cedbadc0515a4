// The program's one source of chance: a small PCG generator of our own, so a seed gives the same
// sequence with every compiler and standard library.
#pragma once

#include <cstdint>

namespace pilvo {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);

    std::uint32_t next();
    // Uniform in 0..n-1 without modulo bias; n is at least 1.
    int Random(int n);

private:
    std::uint64_t state_ = 0;
};

}  // namespace pilvo
