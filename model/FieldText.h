#pragma once

#include <cstdint>
#include <string>

namespace vantorel {

// A value as a field shows it: fixed point with 15 decimals after rounding
// to maximalLength + 2 significant digits, then cut (not rounded) to
// maximalLength characters. "." is the decimal point in every locale.
void FormatCut(std::string& text, std::int32_t maximalLength, double value);

// The shortest text that a field reads back as exactly this finite value
// (0.99996459412, -2, 1.5e-20): what a field shows of a value it did not
// get typed, so that reading or saving the field keeps the value.
std::string RoundTripText(double value);

}  // namespace vantorel
