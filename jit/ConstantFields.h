#pragma once

#include <string>

#include "formula/FunctionParserBytes_64_Linux.h"

namespace vantorel {

// The value of a constant formula typed into a numeric field (2pi,
// sqrt(2)/2, -3,5), parsed by a private parser and computed by its compiled
// value code. Throws the parse's message; value is 0 then.
void EvaluateConstant(const std::string& text, double& value);

// What a field whose formula is no finite number (10^309, ln(0)*...) is told.
inline constexpr const char* kNotFinite = "The value is not a finite number";

// The value of a constant formula that a field takes: EvaluateConstant's,
// which must be finite. Throws the parse's message or kNotFinite.
double FiniteConstant(const std::string& text);

// The same for a text the caller has parsed already, with no variables and
// no parameters.
double FiniteConstant(const TFunctionParserBytes_64& parsed);

}  // namespace vantorel
