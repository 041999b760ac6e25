#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "model/CurveStore.h"
#include "model/FormulaRelation.h"

namespace vantorel {

// The formulas accepted by the last Draw, compiled.
class TFormulaSet {
public:
    // Replaces every formula by the pieces of text that the parser and a new
    // evaluator accept, up to four, in text order; "a = b" is the
    // formula a - (b). Returns the messages of the rejected pieces, in
    // order, each naming its piece (PieceMessage); a piece after the fourth
    // accepted one is left out, and its message says so. A piece may be an
    // inequality (ReadRelation): its evaluator is then the boundary formula.
    std::vector<std::string> GetFunctions(const std::string& text);

    // No formulas, as before the first Draw.
    void Clear();

    // Formula k, 1..FunctionCount.
    TEvaluatorBytes_64& Evaluator(std::int32_t k) { return *Evaluators[k - 1]; }
    const TEvaluatorBytes_64& Evaluator(std::int32_t k) const { return *Evaluators[k - 1]; }

    // Hands formula k the values of its parameters (p, q, r, s, t, u, v).
    void SetParameters(std::int32_t k, std::span<const double> values);

    // How formula k relates its sides.
    const TFormulaRelation& Relation(std::int32_t k) const { return Relations[k - 1]; }

    // For a band of formula k whose edges are drawn differently: whether
    // the boundary point lies on the edge of its first inequality. Any
    // other formula has every point on its first edge.
    bool OnFirstEdge(std::int32_t k, const std::array<double, 2>& point) const;

    // Formula k for the thread numbered `thread` (0 for the caller's) of
    // those tracing side by side: Evaluator(k) itself for thread 0, else a
    // copy of it with the same parameter values, compiled when first asked
    // for, since calls of one evaluator must never overlap. Throws Error as
    // compiling does.
    TEvaluatorBytes_64& EvaluatorForThread(std::int32_t k, std::size_t thread);

    // Accepted formulas, 0..4; -1 before the first Draw.
    std::int32_t FunctionCount = -1;
    // [0] the whole text of the last Draw; [k] the text of formula k.
    std::array<std::string, kMaxFormulas + 1> FunctionText;
    std::array<std::unique_ptr<TEvaluatorBytes_64>, kMaxFormulas> Evaluators;
    std::array<TFormulaRelation, kMaxFormulas> Relations;
    // [k - 1]: for a band whose edges are drawn differently, the formulas
    // whose zeros are each edge; else none.
    std::array<std::array<std::unique_ptr<TEvaluatorBytes_64>, 2>, kMaxFormulas> EdgeEvaluators;
    // [k - 1][thread - 1]: the copies of formula k.
    std::array<std::vector<std::unique_ptr<TEvaluatorBytes_64>>, kMaxFormulas> Copies;
    // Parses every piece; an evaluator keeps what it needs of the result.
    TFunctionParserBytes_64 FunctionParser;
};

}  // namespace vantorel
