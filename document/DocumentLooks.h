#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/FormulaLooks.h"

namespace vantorel {

// "#rrggbb" (the hex digits in either case) as an opaque colour; false,
// leaving `colour` undefined, for any other text.
bool ReadColourWord(std::string_view word, TColor32& colour);

// A formula's look as one line of a document: its colour, "#rrggbb" or
// "default" for its own, a space, then "shown" or "hidden".
std::string LookLine(const TFormulaLook& look);

// Reads the look of formula k from line `lineNumber` (from 1); blanks
// around the words are fine, the words themselves are compared exactly
// (the hex digits in either case). Throws Error naming the line and the
// field: "line 25 (colour of formula 1): "#12345" is not a colour such as
// #ff8000 or default".
TFormulaLook ReadLookLine(const std::string& line, std::int32_t lineNumber, std::int32_t k);

}  // namespace vantorel
