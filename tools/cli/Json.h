#pragma once

#include <string>
#include <string_view>

namespace vantorel::cli {

// A JSON string literal, quotes included: UTF-8 characters as they are,
// control bytes and bytes that are no UTF-8 escaped.
std::string JsonString(std::string_view text);

// A double with 17 significant digits, the shortest form that reads back
// exactly; non-finite values, which JSON cannot hold, become null.
std::string JsonNumber(double value);

}  // namespace vantorel::cli
