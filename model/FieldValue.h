#pragma once

#include <string>

namespace vantorel {

// What a field is told whose formula has no value: a division by 0, or a
// function outside its domain (sqrt(-1), ln(0), arcsin(2), cot(0)), which
// the generated code would quietly turn into a number.
inline constexpr const char* kNotDefined = "The value is not defined";

// The value a domain or parameter field takes from its text, typed or read
// from a document: a constant formula (2pi, 1.5e-6) whose value is defined
// and finite. Throws Error with the parse's message, kNotDefined or
// kNotFinite.
double FieldValue(const std::string& text);

// FieldValue of one of several texts of a dialog or line, whose Error names
// the text: "Minimum: The value is not defined".
double NamedFieldValue(const std::string& text, const std::string& name);

}  // namespace vantorel
