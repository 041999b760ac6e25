#pragma once

#include "jit/CodeSource.h"

namespace vantorel {

// Whether the value, first-order and second-order code of the source can be
// compiled, found without compiling them: the token walk of each kind, with
// its registers and spills but none of its bytes, throws what compiling
// would throw for the code's form (EFailedAnalysis) or depth (ETooDeep), in
// a small part of the time.
void CheckCompilable(const CodeSource& source);

}  // namespace vantorel
