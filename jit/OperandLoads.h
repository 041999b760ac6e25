#pragma once

#include <cstdint>

#include "jit/CodeSink.h"

namespace vantorel {

// Operand loads in their shortest form; the size pass reserves `longest`.

// Input-vector element `element` (0-based): DD 02, DD 42 d8, or DD 82 d32
// beyond the reach of d8.
void AppendInputLoad(CodeSink& sink, std::int32_t element, std::int32_t longest);
// Table cell in the one-byte form (DD 00, DD 40 d8), falling back on the long
// form for cells beyond the reach of d8.
void AppendNearCellLoad(CodeSink& sink, std::int32_t cell, std::int32_t longest);
// Table cell in the long form (DD 00, DD 80 d32).
void AppendCellLoad(CodeSink& sink, std::int32_t cell, std::int32_t longest);

}  // namespace vantorel
