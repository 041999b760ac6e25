#include "cli/FormulaCode.h"

#include "common/Error.h"
#include "jit/ValueCode.h"

namespace vantorel::cli {

FormulaCode::FormulaCode(const std::string& formula) {
    Parser.Parse(formula, "xy", "pqrstuv", false);
    CompileValueCode({Parser.PostfixCode, Parser.ConstTable.data(), Parser.NumVars}, Buffer, Entry);
}

FormulaCode::~FormulaCode() {
    try {
        ReleaseCode(Buffer, Entry);
    } catch (const Error&) {
        // The process ends right after; a mapping it could not return goes with it.
    }
}

}  // namespace vantorel::cli
