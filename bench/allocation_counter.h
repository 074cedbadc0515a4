// Counts heap allocations made by this program, so a benchmark can report how many its loop made.
#pragma once

#include <cstdint>

namespace pilvo::bench {

// Allocations through the global operator new since the program started.
std::uint64_t allocationCount();

}  // namespace pilvo::bench
