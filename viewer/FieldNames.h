#pragma once

#include <cstdint>
#include <string>

namespace vantorel {

// The field with the tag as the user finds it in the window: "xmin" ..
// "ymax" for tags 1..4, "p" .. "s", and "t of the second function" for the
// parameters of a formula.
std::string FieldName(std::int32_t tag);

// What the user is told about a typed text that a field does not take:
// "p = 2a is not taken: You mispelled a function or variable". A long
// text is cut, as the status bar shows one line.
std::string NotTakenMessage(std::int32_t tag, const std::string& text, const std::string& reason);

}  // namespace vantorel
