#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

struct NumberText {
    std::string Digits;  // starts with the first digit
    std::size_t End;     // position just after the number
};

// A digit followed by any run of digits and points, then its exponent if
// any (E, an optional sign, digits); a second point fails.
NumberText ReadNumber(std::string_view text, std::size_t start);

// The nearest double to a digit string with "." as its decimal point and
// an optional exponent, whatever the locale; numbers beyond the double range
// give infinity, those below it 0.
double NumberValue(const std::string& digits);

}  // namespace vantorel
