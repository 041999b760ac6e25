#include "model/FormulaSet.h"

#include <algorithm>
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
    KeptFormulas = {};
    FunctionCount = -1;
}

std::vector<TPieceFault> TFormulaSet::GetFunctions(const std::string& text) {
    std::array<bool, kMaxFormulas> changed{};
    return ReadPieces(text, false, changed);
}

std::vector<TPieceFault> TFormulaSet::TakeTypedText(const std::string& text, std::array<bool, kMaxFormulas>& changed) {
    return ReadPieces(text, true, changed);
}

std::vector<TPieceFault> TFormulaSet::ReadPieces(const std::string& text, bool keep,
                                                 std::array<bool, kMaxFormulas>& changed) {
    const std::array<std::string, kMaxFormulas + 1> oldText = FunctionText;
    std::array<bool, kMaxFormulas> hadFormula{};
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) hadFormula[k - 1] = Accepted(k);
    const std::vector<std::string> pieces = SplitFormulaText(text);
    FunctionCount = static_cast<std::int32_t>(std::min<std::size_t>(pieces.size(), kMaxFormulas));

    std::vector<TPieceFault> faults;
    for (std::int32_t number = 1; number <= static_cast<std::int32_t>(pieces.size()); ++number) {
        const std::string& piece = pieces[static_cast<std::size_t>(number - 1)];
        if (number > kMaxFormulas) {
            faults.push_back({number, PieceMessage(number, piece, kBeyondFourFormulas)});
            continue;
        }
        const auto index = static_cast<std::size_t>(number - 1);
        // Typing elsewhere leaves a formula as it is, and untraced.
        if (keep && hadFormula[index] && !KeptFormulas[index] && oldText[number] == piece) continue;
        TFormula formula;
        TFormulaPiece read;
        try {
            read = ReadRelation(piece);
            formula.Snapshot = SnapshotOf(read.Boundary, FunctionParser);
            for (std::size_t e = 0; read.Sides && e < formula.Edges.size(); ++e)
                formula.Edges[e] = SnapshotOf((*read.Sides)[e], FunctionParser);
        } catch (const Error& error) {
            faults.push_back({number, PieceMessage(number, piece, error.what())});
            if (keep && hadFormula[index]) {
                // The formula the place had stays, with its text, until the piece parses.
                KeptFormulas[index] = true;
                continue;
            }
            Formulas[index] = {};
            Relations[index] = {};
            KeptFormulas[index] = false;
            FunctionText[number] = piece;
            changed[index] = hadFormula[index];
            continue;
        }
        // A formula drawn again keeps its evaluators, with their values:
        // Draw It of the same text loads nothing anew.
        TFormula& place = Formulas[index];
        if (place.Snapshot != formula.Snapshot || place.Edges != formula.Edges) place = std::move(formula);
        Relations[index] = read.Relation;
        KeptFormulas[index] = false;
        FunctionText[number] = piece;
        changed[index] = true;
    }
    for (std::int32_t k = FunctionCount + 1; k <= kMaxFormulas; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        changed[index] = hadFormula[index];
        Formulas[index] = {};
        Relations[index] = {};
        KeptFormulas[index] = false;
        FunctionText[k].clear();
    }
    return faults;
}

std::string TFormulaSet::CompiledText() const {
    std::string text;
    for (std::int32_t k = 1; k <= FunctionCount; ++k)
        // A blank piece is rejected as a rejected piece was.
        text += (k == 1 ? "" : ";") + (Accepted(k) ? FunctionText[k] : std::string(" "));
    return text;
}

bool TFormulaSet::Compile(const std::array<bool, kMaxFormulas>& which, const std::atomic<bool>* cancel) {
    for (std::int32_t k = 1; k <= FunctionCount; ++k) {
        if (!which[static_cast<std::size_t>(k - 1)] || !Accepted(k)) continue;
        const TFormula& formula = Formulas[static_cast<std::size_t>(k - 1)];
        if (!formula.Snapshot->Compile(cancel)) return false;
        for (const auto& edge : formula.Edges)
            if (edge && !edge->Compile(cancel)) return false;
    }
    return true;
}

void TFormulaSet::LoadCompiled() {
    for (std::int32_t k = 1; k <= FunctionCount; ++k)
        if (Accepted(k) && !Loaded(k) && Formulas[static_cast<std::size_t>(k - 1)].Snapshot->Compiled()) Evaluator(k);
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
        if (!which[static_cast<std::size_t>(k - 1)] || !Accepted(k)) continue;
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
