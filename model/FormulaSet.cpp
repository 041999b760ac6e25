#include "model/FormulaSet.h"

#include <cmath>
#include <utility>

#include "common/Error.h"
#include "model/FormulaPieces.h"
#include "model/FormulaSnapshots.h"
#include "model/PieceMessages.h"

namespace vantorel {

namespace {

std::unique_ptr<TEvaluatorBytes_64> LoadedFrom(const std::shared_ptr<const TFormulaSnapshot>& snapshot,
                                               std::span<const double> values) {
    auto evaluator = std::make_unique<TEvaluatorBytes_64>();
    evaluator->LoadFrom(snapshot);
    evaluator->SetParameters(values);
    return evaluator;
}

}  // namespace

void TFormulaSet::Clear() {
    Formulas = {};
    FunctionText = {};
    Relations = {};
    FunctionCount = -1;
}

std::vector<std::string> TFormulaSet::GetFunctions(const std::string& text) {
    std::array<TFormula, kMaxFormulas> old = std::move(Formulas);
    Formulas = {};
    FunctionCount = 0;

    std::vector<std::string> messages;
    std::int32_t number = 0;
    for (const std::string& piece : SplitFormulaText(text)) {
        ++number;
        if (FunctionCount == kMaxFormulas) {
            messages.push_back(PieceMessage(number, piece, kBeyondFourFormulas));
            continue;
        }
        TFormula formula;
        TFormulaPiece read;
        try {
            read = ReadRelation(piece);
            formula.Snapshot = SnapshotOf(read.Boundary, FunctionParser);
            for (std::size_t e = 0; read.Sides && e < formula.Edges.size(); ++e)
                formula.Edges[e] = SnapshotOf((*read.Sides)[e], FunctionParser);
        } catch (const Error& error) {
            messages.push_back(PieceMessage(number, piece, error.what()));
            continue;
        }
        // A formula drawn again keeps its evaluators, with their values:
        // Draw It of the same text loads nothing anew.
        for (TFormula& kept : old)
            if (kept.Snapshot == formula.Snapshot && kept.Edges == formula.Edges) {
                formula = std::move(kept);
                kept = {};
                break;
            }
        ++FunctionCount;
        Formulas[FunctionCount - 1] = std::move(formula);
        Relations[FunctionCount - 1] = read.Relation;
        FunctionText[FunctionCount] = piece;
    }
    return messages;
}

bool TFormulaSet::Compile(const std::array<bool, kMaxFormulas>& which, const std::atomic<bool>* cancel) {
    for (std::int32_t k = 1; k <= FunctionCount; ++k) {
        if (!which[static_cast<std::size_t>(k - 1)]) continue;
        const TFormula& formula = Formulas[static_cast<std::size_t>(k - 1)];
        if (!formula.Snapshot->Compile(cancel)) return false;
        for (const auto& edge : formula.Edges)
            if (edge && !edge->Compile(cancel)) return false;
    }
    return true;
}

void TFormulaSet::LoadCompiled() {
    for (std::int32_t k = 1; k <= FunctionCount; ++k)
        if (!Loaded(k) && Formulas[static_cast<std::size_t>(k - 1)].Snapshot->Compiled()) Evaluator(k);
}

bool TFormulaSet::Loaded(std::int32_t k) const {
    const TFormula& formula = Formulas[static_cast<std::size_t>(k - 1)];
    return !formula.Evaluators.empty() && formula.Evaluators[0] != nullptr;
}

void TFormulaSet::SetParameters(std::int32_t k, std::span<const double> values) {
    TFormula& formula = Formulas[static_cast<std::size_t>(k - 1)];
    formula.Values.assign(values.begin(), values.end());
    if (Loaded(k)) formula.Evaluators[0]->SetParameters(values);
    const std::lock_guard<std::mutex> guard(EdgeLock);
    for (const auto& edge : formula.EdgeEvaluators)
        if (edge) edge->SetParameters(values);
}

bool TFormulaSet::OnFirstEdge(std::int32_t k, const std::array<double, 2>& point) const {
    const TFormula& formula = Formulas[static_cast<std::size_t>(k - 1)];
    if (!formula.Edges[0]) return true;
    auto& edges = formula.EdgeEvaluators;
    {
        const std::lock_guard<std::mutex> guard(EdgeLock);
        for (std::size_t e = 0; e < edges.size(); ++e)
            if (!edges[e]) edges[e] = LoadedFrom(formula.Edges[e], formula.Values);
    }
    return std::abs(edges[0]->Value(point)) <= std::abs(edges[1]->Value(point));
}

void TFormulaSet::ReserveThreads(const std::array<bool, kMaxFormulas>& which, std::size_t threads) {
    for (std::int32_t k = 1; k <= FunctionCount; ++k) {
        if (!which[static_cast<std::size_t>(k - 1)]) continue;
        Evaluator(k);
        auto& evaluators = Formulas[static_cast<std::size_t>(k - 1)].Evaluators;
        if (evaluators.size() < threads) evaluators.resize(threads);
    }
}

TEvaluatorBytes_64& TFormulaSet::EvaluatorForThread(std::int32_t k, std::size_t thread) {
    TFormula& formula = Formulas[static_cast<std::size_t>(k - 1)];
    if (formula.Evaluators.size() <= thread) formula.Evaluators.resize(thread + 1);
    std::unique_ptr<TEvaluatorBytes_64>& evaluator = formula.Evaluators[thread];
    if (!evaluator) evaluator = LoadedFrom(formula.Snapshot, formula.Values);
    if (thread != 0 && Loaded(k)) evaluator->SetParametersAs(*formula.Evaluators[0]);
    return *evaluator;
}

}  // namespace vantorel
