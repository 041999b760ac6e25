#include "tracer/FormulaSet.h"

#include <algorithm>

#include "common/Error.h"
#include "jit/X87ControlWord.h"
#include "tracer/FormulaPieces.h"
#include "tracer/ParameterTable.h"
#include "tracer/TaskRunner.h"

namespace vantorel {

std::vector<std::string> TFormulaSet::GetFunctions(const std::string& text, std::int32_t threads) {
    for (auto& evaluator : Evaluators) evaluator.reset();
    FunctionCount = 0;

    const std::vector<std::string> pieces = SplitFormulaText(text);
    std::vector<std::string> messages;
    // In waves of as many pieces as formulas are still wanted, each piece
    // compiled by a task of its own with a parser of its own, then taken in
    // text order: the formulas and messages of one piece after the other.
    for (std::size_t first = 0; first < pieces.size() && FunctionCount < kMaxFormulas;) {
        const std::size_t wave =
            std::min(static_cast<std::size_t>(kMaxFormulas - FunctionCount), pieces.size() - first);
        std::array<std::unique_ptr<TEvaluatorBytes_64>, kMaxFormulas> compiled;
        std::array<std::string, kMaxFormulas> failure;
        RunTasks(static_cast<std::int32_t>(wave), threads, [&](std::int32_t task, std::int32_t) {
            SetX87ControlWord();
            const auto t = static_cast<std::size_t>(task);
            auto evaluator = std::make_unique<TEvaluatorBytes_64>();
            try {
                FunctionParser[t].Parse(PieceWithoutEquals(pieces[first + t]), "xy", kParameterLetters);
                evaluator->LoadFromParser(FunctionParser[t]);
                compiled[t] = std::move(evaluator);
            } catch (const Error& error) {
                failure[t] = error.what();
            }
        });
        for (std::size_t t = 0; t < wave; ++t) {
            const std::string& piece = pieces[first + t];
            if (!compiled[t]) {
                messages.push_back(PieceMessage(static_cast<std::int32_t>(first + t + 1), piece, failure[t]));
                continue;
            }
            ++FunctionCount;
            Evaluators[FunctionCount - 1] = std::move(compiled[t]);
            FunctionText[FunctionCount] = piece;
        }
        first += wave;
    }
    return messages;
}

}  // namespace vantorel
