#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

struct NumberText {
    std::string Digits;  // starts with the first digit
    std::size_t End;     // position just after the number
};

// A digit followed by any run of digits and points; a second point fails.
NumberText ReadNumber(std::string_view text, std::size_t start);

// The nearest double to a digit string with "." as its decimal point,
// whatever the locale; digit strings beyond the double range give infinity.
double NumberValue(const std::string& digits);

}  // namespace vantorel
