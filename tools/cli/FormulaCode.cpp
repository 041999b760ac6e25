#include "cli/FormulaCode.h"

#include "formula/FunctionParserBytes_64_Linux.h"
#include "model/ParameterAddress.h"

namespace vantorel::cli {

FormulaCode::FormulaCode(const std::string& formula) {
    TFunctionParserBytes_64 parser;
    parser.Parse(formula, "xy", kParameterLetters);
    Evaluator.LoadFromParser(parser);
}

}  // namespace vantorel::cli
