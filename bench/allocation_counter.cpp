// Replaces the global operator new and delete with versions that count every allocation.
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
// The benchmarks run on one thread; the count is only read between timed loops.
std::uint64_t allocations = 0;
}  // namespace

namespace pilvo::bench {
std::uint64_t allocationCount() { return allocations; }
}  // namespace pilvo::bench

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }
