#pragma once

#include "cli/Arguments.h"
#include "model/FormulaLooks.h"

namespace vantorel::cli {

// The looks of a document with those of "--colour N=#rrggbb" and "--hide N"
// in their place (each may be given again; of a formula's colours the last
// counts). Throws Error, naming the option and its value, for a formula
// number other than 1..4 or a colour not written #rrggbb.
TFormulaLooks LooksWithOptions(TFormulaLooks looks, const Arguments& arguments);

}  // namespace vantorel::cli
