/*
 * Parses a formula with fixed letters and loads the evaluator from a parser that lives only during
 * construction.
 */
#include "cli/FormulaCode.h"

#include "formula/FunctionParserBytes_64_Linux.h"

namespace vantorel::cli {

FormulaCode::FormulaCode(const std::string& formula) {
    TFunctionParserBytes_64 parser;
    parser.Parse(formula, "xy", "pqrstuv");
    Evaluator.LoadFromParser(parser);
}

}  // namespace vantorel::cli
