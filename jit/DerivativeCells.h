#pragma once

#include <cstdint>

#include "jit/CodeSink.h"
#include "jit/TemplateBuilder.h"

namespace vantorel {

// The working cells of the derivative codes: stack position i keeps its
// first derivative in cell DerivBase + i and its second in Deriv2Base + i,
// for i from 1 to Deriv2Base - DerivBase (the formula's stack depth).
struct DerivativeCells {
    std::int32_t DerivBase = 0;
    std::int32_t Deriv2Base = 0;

    // Appends a derivative template for the token handling stack position
    // `stackPos`, then patches each cell access with its cell's displacement.
    // A position outside the working cells (code deeper than the table
    // provides for) throws EFailedAnalysis rather than address other cells.
    void Append(CodeSink& sink, const TemplateView& view, std::int32_t stackPos) const;
};

}  // namespace vantorel
