// The one way a fuzz target reports a broken rule: a message, then a crash libFuzzer records.
#include <cstdio>
#include <cstdlib>

#include "byte_reader.h"

namespace pilvo::fuzz {

void fail(const char* rule) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

}  // namespace pilvo::fuzz
