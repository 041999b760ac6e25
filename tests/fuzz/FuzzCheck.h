#pragma once

#include <cstdio>
#include <cstdlib>

namespace vantorel {

// A fuzz target's invariant: when it does not hold, the input is a finding,
// so the run stops as on a crash and keeps the input (libFuzzer), or the
// replay test fails.
inline void FuzzCheck(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "Invariant broken: %s\n", invariant);
    std::abort();
}

}  // namespace vantorel
