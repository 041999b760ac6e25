#include "model/FormulaSet.h"

#include <algorithm>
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
    KeptFormulas = {};
    FunctionCount = -1;
}

std::vector<TPieceFault> TFormulaSet::GetFunctions(const std::string& text) {
    std::array<bool, kMaxFormulas> changed{};
    return Compile(text, false, changed);
}

std::vector<TPieceFault> TFormulaSet::TakeTypedText(const std::string& text, std::array<bool, kMaxFormulas>& changed) {
    return Compile(text, true, changed);
}

std::vector<TPieceFault> TFormulaSet::Compile(const std::string& text, bool keep,
                                              std::array<bool, kMaxFormulas>& changed) {
    // A copy stays while its formula's text does: Draw It on the same text
    // compiles each formula once, not once a thread.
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
            faults.push_back({number, PieceMessage(number, piece, error.what())});
            if (keep && hadFormula[index]) {
                // The formula the place had stays, with its text, until the piece parses.
                KeptFormulas[index] = true;
                continue;
            }
            Evaluators[index].reset();
            EdgeEvaluators[index] = {};
            Relations[index] = {};
            KeptFormulas[index] = false;
            FunctionText[number] = piece;
            changed[index] = hadFormula[index];
            continue;
        }
        Evaluators[index] = std::move(evaluator);
        EdgeEvaluators[index] = std::move(edges);
        Relations[index] = read.Relation;
        KeptFormulas[index] = false;
        FunctionText[number] = piece;
        changed[index] = true;
    }
    for (std::int32_t k = FunctionCount + 1; k <= kMaxFormulas; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        changed[index] = hadFormula[index];
        Evaluators[index].reset();
        EdgeEvaluators[index] = {};
        Relations[index] = {};
        KeptFormulas[index] = false;
        FunctionText[k].clear();
    }
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k)
        if (!Accepted(k) || FunctionText[k] != oldText[k]) Copies[k - 1].clear();
    return faults;
}

std::string TFormulaSet::CompiledText() const {
    std::string text;
    for (std::int32_t k = 1; k <= FunctionCount; ++k)
        // A blank piece is rejected as a rejected piece was.
        text += (k == 1 ? "" : ";") + (Accepted(k) ? FunctionText[k] : std::string(" "));
    return text;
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
