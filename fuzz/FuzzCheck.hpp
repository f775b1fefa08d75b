#pragma once
// What a fuzz target does when a property it checks does not hold: prints which one and aborts,
// so that libFuzzer saves the input as a crash file.

#include <cstdio>
#include <cstdlib>

namespace oy::fuzz {

inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", property);
    std::abort();
}

}  // namespace oy::fuzz
