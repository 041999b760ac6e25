#pragma once

#include <string>

#include "tracer/ParameterTable.h"
#include "document/Document.h"

namespace vantorel {

// What a parameter field that does not convert is told, between its quoted
// text and the formula's own message.
inline constexpr const char* kInvalidParameterText = " is an invalid value: ";

// A parameter field's value as Open takes it: any constant formula with a
// finite value, as the field itself accepts when typed into (0.5, pi/2).
// Throws Error: the text in double quotes, kInvalidParameterText, and the
// formula's message or kNotFinite.
double ParameterFieldValue(const std::string& text);

// The sixteen parameter values of a document, converted in the order Open
// converts them (kParametersInOrder); throws at the first that fails.
TParameterTable DocumentParameterValues(const TDocument& document);

}  // namespace vantorel
