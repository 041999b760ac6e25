#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/ParameterAddress.h"
#include "model/ParameterRange.h"

namespace vantorel {

// A parameter's range as one line of a document: "range", the parameter's
// short name, then the texts of its minimum, maximum and step, each ended by
// "; " but the last: "range t1 0; 2pi; pi/8", "range p -1; 1; ".
std::string RangeLine(TParamAddress address, const TRangeTexts& texts);

// Reads a range line (line `lineNumber`, from 1). Throws Error naming the
// line: "line 29 (range): "range w 0; 1; " names no parameter", or for a
// range that ReadRange refuses, "line 29 (range of t1): " and its message.
std::pair<TParamAddress, TRangeTexts> ReadRangeLine(const std::string& line, std::int32_t lineNumber);

}  // namespace vantorel
