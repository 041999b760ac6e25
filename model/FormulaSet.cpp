#include "model/FormulaSet.h"

#include <cmath>

#include "common/Error.h"
#include "model/FormulaPieces.h"
#include "model/ParameterTable.h"
#include "model/PieceMessages.h"

namespace vantorel {

void TFormulaSet::Clear() {
    for (auto& evaluator : Evaluators) evaluator.reset();
    for (auto& edges : EdgeEvaluators) edges = {};
    for (auto& copies : Copies) copies.clear();
    FunctionText = {};
    Relations = {};
    FunctionCount = -1;
}

std::vector<std::string> TFormulaSet::GetFunctions(const std::string& text) {
    for (auto& evaluator : Evaluators) evaluator.reset();
    for (auto& edges : EdgeEvaluators) edges = {};
    // A copy stays while its formula's text does: Draw It on the same text
    // compiles each formula once, not once a thread.
    const std::array<std::string, kMaxFormulas + 1> oldText = FunctionText;
    const std::int32_t oldCount = FunctionCount;
    FunctionCount = 0;

    std::vector<std::string> messages;
    std::int32_t number = 0;
    for (const std::string& piece : SplitFormulaText(text)) {
        ++number;
        if (FunctionCount == kMaxFormulas) {
            messages.push_back(PieceMessage(number, piece, kBeyondFourFormulas));
            continue;
        }
        auto evaluator = std::make_unique<TEvaluatorBytes_64>();
        std::array<std::unique_ptr<TEvaluatorBytes_64>, 2> edges;
        TFormulaPiece read;
        try {
            read = ReadRelation(piece);
            FunctionParser.Parse(read.Boundary, "xy", kParameterLetters);
            evaluator->LoadFromParser(FunctionParser);
            for (std::size_t e = 0; read.Sides && e < edges.size(); ++e) {
                FunctionParser.Parse((*read.Sides)[e], "xy", kParameterLetters);
                edges[e] = std::make_unique<TEvaluatorBytes_64>();
                edges[e]->LoadFromParser(FunctionParser);
            }
        } catch (const Error& error) {
            messages.push_back(PieceMessage(number, piece, error.what()));
            continue;
        }
        ++FunctionCount;
        Evaluators[FunctionCount - 1] = std::move(evaluator);
        EdgeEvaluators[FunctionCount - 1] = std::move(edges);
        Relations[FunctionCount - 1] = read.Relation;
        FunctionText[FunctionCount] = piece;
    }
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k)
        if (k > FunctionCount || k > oldCount || FunctionText[k] != oldText[k]) Copies[k - 1].clear();
    return messages;
}

void TFormulaSet::SetParameters(std::int32_t k, std::span<const double> values) {
    Evaluator(k).SetParameters(values);
    for (const auto& edge : EdgeEvaluators[k - 1])
        if (edge) edge->SetParameters(values);
}

bool TFormulaSet::OnFirstEdge(std::int32_t k, const std::array<double, 2>& point) const {
    const auto& edges = EdgeEvaluators[k - 1];
    if (!edges[0]) return true;
    return std::abs(edges[0]->Value(point)) <= std::abs(edges[1]->Value(point));
}

TEvaluatorBytes_64& TFormulaSet::EvaluatorForThread(std::int32_t k, std::size_t thread) {
    TEvaluatorBytes_64& original = Evaluator(k);
    if (thread == 0) return original;
    std::vector<std::unique_ptr<TEvaluatorBytes_64>>& copies = Copies[k - 1];
    while (copies.size() < thread) {
        auto copy = std::make_unique<TEvaluatorBytes_64>();
        copy->LoadCopyOf(original);
        copies.push_back(std::move(copy));
    }
    TEvaluatorBytes_64& copy = *copies[thread - 1];
    copy.SetParametersAs(original);
    return copy;
}

}  // namespace vantorel
