#pragma once

#include <array>
#include <cstdint>

namespace vantorel {

// The cells at the start of every constant table (ConstTable), which the
// generated code addresses by index: the guards, values the templates fall
// back on outside a function's domain or saturate to, then one cell per
// parameter letter. The formula's numbers and the working cells of the
// derivative codes follow them.

// -230: arctanh of a value at or below -1, in the value code.
inline constexpr std::int32_t kMinusLimitCell = 0;
// 1e100: e^a where a log2 e lies above the limit; arctanh of a value at or
// above 1, in the derivative codes.
inline constexpr std::int32_t kHugeCell = 1;
// -1e100: arctanh of a value at or below -1, in the derivative codes.
inline constexpr std::int32_t kMinusHugeCell = 2;
// 1e-100: e^a where a log2 e lies below minus the limit.
inline constexpr std::int32_t kTinyCell = 3;
// -1e-100: the counterpart of kTinyCell; no template loads it.
inline constexpr std::int32_t kMinusTinyCell = 4;
// 230: the limit of |a log2 e| beyond which e^a saturates; arctanh of a
// value at or above 1 in the value code, and, negated, ln of a value at or
// below 0.
inline constexpr std::int32_t kLimitCell = 5;

inline constexpr std::int32_t kGuardCells = 6;

// The value of each guard cell, by cell.
inline constexpr std::array<double, kGuardCells> kGuardValues = {
    -230.0,   // kMinusLimitCell
    1e100,    // kHugeCell
    -1e100,   // kMinusHugeCell
    1e-100,   // kTinyCell
    -1e-100,  // kMinusTinyCell
    230.0,    // kLimitCell
};

// The parameter letters take one cell each, in their order, from here.
inline constexpr std::int32_t kFirstParameterCell = kGuardCells;

// The cell of the parameter letter at `index` (from 0) of the parser's
// parameter letters, and back.
constexpr std::int32_t ParameterCell(std::int32_t index) { return kFirstParameterCell + index; }
constexpr std::int32_t ParameterIndex(std::int32_t cell) { return cell - kFirstParameterCell; }

}  // namespace vantorel
