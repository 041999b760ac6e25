#pragma once

#include <memory>
#include <string>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/FormulaSnapshot.h"

namespace vantorel {

// The snapshot of one formula text in x and y with the seven parameter
// letters: the one some drawing, trace or animation still holds of the same
// text, else a new one of `parser`'s parse of it, not yet compiled. Any
// thread may ask: one text has one snapshot at a time, so it is compiled
// once whoever draws, traces or animates it. Throws the parser's and the
// snapshot's Error.
std::shared_ptr<const TFormulaSnapshot> SnapshotOf(const std::string& formula, TFunctionParserBytes_64& parser);

}  // namespace vantorel
