#pragma once

#include <cstdint>
#include <string>

namespace vantorel {

// A domain or parameter field of the document as the user finds it in the
// window: "xmin" .. "ymax", "p" .. "s", and "t of the second function" for
// the parameters of a formula.
std::string FieldName(std::int32_t field);

// What the user is told about a typed text that a field does not take:
// "p = 2a is not taken: You mispelled a function or variable". A long
// text is cut, as the status bar shows one line.
std::string NotTakenMessage(std::int32_t field, const std::string& text, const std::string& reason);

}  // namespace vantorel
