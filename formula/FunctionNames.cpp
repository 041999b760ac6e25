/*
 * Looks a name up by exact, case-sensitive comparison with the table's entries.
 */
#include "formula/FunctionNames.h"

namespace vantorel {

char FindFunctionName(std::string_view candidate) {
    for (const FunctionName& entry : FunctionNames)
        if (entry.Name == candidate) return entry.Code;
    return kNoFunction;
}

}  // namespace vantorel
