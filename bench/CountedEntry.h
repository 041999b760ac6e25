#pragma once

#include <cstdint>

#include "jit/CodeBuffer.h"

namespace vantorel::bench {

// Stands in for one of an evaluator's entries and counts its calls; its
// data word, which generated code never reads, points here.
struct CountedEntry {
    CodeEntry Original;
    std::int64_t Calls = 0;

    static double Call(const void* data, const double* input, std::int64_t highIndex) {
        auto* self = static_cast<CountedEntry*>(const_cast<void*>(data));
        ++self->Calls;
        return self->Original(input, highIndex);
    }

    void Install(CodeEntry& entry) {
        Original = entry;
        entry = {Call, this};
    }
};

}  // namespace vantorel::bench
