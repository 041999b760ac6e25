#pragma once

#include <array>

#include "DefaultFormulas.h"

namespace vantorel::bench {

// The default formulas evaluated by muparser (bytecode interpreter), the
// point handed over through variables bound to the parser.
extern const std::array<Evaluation, 4> kMuparserFormulas;

}  // namespace vantorel::bench
