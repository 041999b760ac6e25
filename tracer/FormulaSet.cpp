#include "tracer/FormulaSet.h"

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "tracer/FormulaPieces.h"
#include "tracer/ParameterTable.h"

namespace vantorel {

std::vector<std::string> TFormulaSet::GetFunctions(const std::string& text) {
    for (auto& evaluator : Evaluators) evaluator.reset();
    FunctionCount = 0;

    std::vector<std::string> messages;
    for (const std::string& piece : SplitFormulaText(text)) {
        if (FunctionCount == kMaxFormulas) break;
        auto evaluator = std::make_unique<TEvaluatorBytes_64>();
        try {
            FunctionParser.Parse(piece, "xy", kParameterLetters, false);
            evaluator->LoadFromParser(FunctionParser);
        } catch (const Error& error) {
            messages.push_back(error.what());
            continue;
        }
        ++FunctionCount;
        Evaluators[FunctionCount - 1] = std::move(evaluator);
        FunctionText[FunctionCount] = piece;
    }
    return messages;
}

}  // namespace vantorel
