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

// A piece of the formula text that draws nothing, and why.
struct TPieceFault {
    // The piece's place in the text, from 1.
    std::int32_t Number = 0;
    // What the user is told: PieceMessage, naming the piece.
    std::string Message;

    bool operator==(const TPieceFault&) const = default;
};

// The formulas of the last Draw, compiled. Formula k is the k-th piece of
// the text, whether or not it parses, so that a piece keeps its colour and
// its parameters t, u, v while another piece is mended or broken.
class TFormulaSet {
public:
    // Replaces every formula by the pieces of the text, the first four:
    // piece k becomes formula k when the parser and a new evaluator accept
    // it, and draws nothing when they do not; "a = b" is the formula
    // a - (b). Returns the rejected pieces in order, each with its message
    // (PieceMessage); a piece after the fourth is left out, and its message
    // says so. A piece may be an inequality (ReadRelation): its evaluator is
    // then the boundary formula.
    std::vector<TPieceFault> GetFunctions(const std::string& text);

    // The text as it is being typed: a piece equal to its formula's text
    // keeps its formula as it is; another piece that is accepted replaces
    // its formula; one that is rejected keeps the formula its place had, as
    // Kept, until it parses (a place that had none draws nothing); a place
    // without a piece has no formula. Returns the rejected pieces as
    // GetFunctions does, and in `changed` the places whose formula is new
    // or gone.
    std::vector<TPieceFault> TakeTypedText(const std::string& text, std::array<bool, kMaxFormulas>& changed);

    // Formula k (1..4) is drawn: its piece, or the last piece of its place
    // that parsed, was accepted.
    bool Accepted(std::int32_t k) const { return k >= 1 && k <= FunctionCount && Evaluators[k - 1] != nullptr; }
    // Formula k is the last one of its place that parsed, kept while its
    // piece as typed does not: it is shown greyed.
    bool Kept(std::int32_t k) const { return Accepted(k) && KeptFormulas[k - 1]; }

    // The text of the formulas as they are compiled, place by place, a
    // rejected place as an empty piece: GetFunctions of it gives the same
    // formulas in the same places.
    std::string CompiledText() const;

    // No formulas, as before the first Draw.
    void Clear();

    // Formula k, when Accepted(k).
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

    // The places of formulas, the pieces of the text up to four, each
    // accepted or not; -1 before the first Draw.
    std::int32_t FunctionCount = -1;
    // [0] the whole text of the last Draw; [k] the text of formula k, or
    // of the rejected piece in its place.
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

private:
    // Compiles the pieces of text into their places; with keep, as
    // TakeTypedText does, else as GetFunctions.
    std::vector<TPieceFault> Compile(const std::string& text, bool keep, std::array<bool, kMaxFormulas>& changed);

    // [k - 1]: see Kept.
    std::array<bool, kMaxFormulas> KeptFormulas{};
};

}  // namespace vantorel
