#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "jit/FormulaSnapshot.h"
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

// The formulas of the last Draw: their snapshots, shared with every other
// set of the same texts (SnapshotOf) and compiled by the first trace that
// needs them, and the evaluators this set's threads run them by. Formula k
// is the k-th piece of the text, whether or not it parses, so that a piece
// keeps its colour and its parameters t, u, v while another piece is
// mended or broken.
class TFormulaSet {
public:
    // Replaces every formula by the pieces of the text, the first four:
    // piece k becomes formula k when the parser accepts it and its codes can
    // be compiled, and draws nothing when not; "a = b" is the formula
    // a - (b). Nothing is compiled: a piece whose snapshot some holder keeps
    // is not even parsed again, and a formula whose text stays keeps its
    // evaluators. Returns the rejected pieces in order, each with its
    // message (PieceMessage); a piece after the fourth is left out, and its
    // message says so. A piece may be an inequality (ReadRelation): its
    // snapshot is then the boundary formula's.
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
    bool Accepted(std::int32_t k) const {
        return k >= 1 && k <= FunctionCount && Formulas[static_cast<std::size_t>(k - 1)].Snapshot != nullptr;
    }
    // Formula k is the last one of its place that parsed, kept while its
    // piece as typed does not: it is shown greyed.
    bool Kept(std::int32_t k) const { return Accepted(k) && KeptFormulas[static_cast<std::size_t>(k - 1)]; }

    // The text of the formulas as they are compiled, place by place, a
    // rejected place as an empty piece: GetFunctions of it gives the same
    // formulas in the same places.
    std::string CompiledText() const;

    // No formulas, as before the first Draw.
    void Clear();

    // The letters formula k reads, when Accepted(k).
    const LetterSet& UsedLetters(std::int32_t k) const {
        return Formulas[static_cast<std::size_t>(k - 1)].Snapshot->UsedLetters;
    }

    // Compiles, where no thread has, the formulas of `which` (1..4) that are
    // accepted, and the edges of their bands. Returns false when `cancel`
    // was set before they were compiled; a later call goes on from there.
    bool Compile(const std::array<bool, kMaxFormulas>& which, const std::atomic<bool>* cancel);

    // Loads the caller's evaluator (thread 0's) of every accepted formula
    // whose snapshot has been compiled by whichever thread, and that has
    // none yet; compiles nothing, so the window's thread calls it once a
    // trace has ended. Throws Error when the system refuses memory.
    void LoadCompiled();

    // Formula k, when Accepted(k): thread 0's evaluator, loaded (and the
    // formula compiled) when first asked for.
    TEvaluatorBytes_64& Evaluator(std::int32_t k) { return EvaluatorForThread(k, 0); }
    // Once Loaded(k).
    const TEvaluatorBytes_64& Evaluator(std::int32_t k) const {
        return *Formulas[static_cast<std::size_t>(k - 1)].Evaluators[0];
    }
    // Formula k has an evaluator for the caller's thread.
    bool Loaded(std::int32_t k) const;

    // Hands formula k the values of its parameters (p, q, r, s, t, u, v):
    // thread 0's evaluator and the edges, now or when they are loaded; the
    // other threads' evaluators take thread 0's values when next asked for.
    void SetParameters(std::int32_t k, std::span<const double> values);

    // How formula k relates its sides.
    const TFormulaRelation& Relation(std::int32_t k) const { return Relations[k - 1]; }

    // For a band of formula k whose edges are drawn differently: whether
    // the boundary point lies on the edge of its first inequality. Any other
    // formula has every point on its first edge. The edges' evaluators are
    // loaded when first needed, on whichever thread (a trace has compiled
    // them by the time their band is painted); several threads may ask at
    // once, each for a formula of its own.
    bool OnFirstEdge(std::int32_t k, const std::array<double, 2>& point) const;

    // Loads thread 0's evaluator of the formulas of `which` and makes room
    // for the evaluators of `threads` threads, so that those threads may then
    // load theirs side by side. Throws Error as loading does.
    void ReserveThreads(const std::array<bool, kMaxFormulas>& which, std::size_t threads);

    // Formula k for the thread numbered `thread` (0 for the caller's) of
    // those tracing side by side, since calls of one evaluator must never
    // overlap: Evaluator(k) itself for thread 0, else a copy of the
    // formula's snapshot with the same parameter values, loaded when first
    // asked for. Once Evaluator(k) is loaded, several threads may ask at
    // once, each for its own number, when ReserveThreads made room for them.
    // Throws Error as loading does.
    TEvaluatorBytes_64& EvaluatorForThread(std::int32_t k, std::size_t thread);

    // The places of formulas, the pieces of the text up to four, each
    // accepted or not; -1 before the first Draw.
    std::int32_t FunctionCount = -1;
    // [0] the whole text of the last Draw; [k] the text of formula k, or
    // of the rejected piece in its place.
    std::array<std::string, kMaxFormulas + 1> FunctionText;
    std::array<TFormulaRelation, kMaxFormulas> Relations;

private:
    // Formula k's snapshot, the snapshots of its edges, its evaluators and
    // its parameter values, under [k - 1]; no snapshot where its piece is
    // rejected.
    struct TFormula {
        std::shared_ptr<const TFormulaSnapshot> Snapshot;
        // For a band whose edges are drawn differently, the formulas whose
        // zeros are each edge; else none.
        std::array<std::shared_ptr<const TFormulaSnapshot>, 2> Edges;
        // [thread]
        std::vector<std::unique_ptr<TEvaluatorBytes_64>> Evaluators;
        // Loaded under EdgeLock by OnFirstEdge.
        mutable std::array<std::unique_ptr<TEvaluatorBytes_64>, 2> EdgeEvaluators;
        std::vector<double> Values;
    };

    // Reads the pieces of text into their places; with keep, as
    // TakeTypedText does, else as GetFunctions.
    std::vector<TPieceFault> ReadPieces(const std::string& text, bool keep, std::array<bool, kMaxFormulas>& changed);

    std::array<TFormula, kMaxFormulas> Formulas;
    // [k - 1]: see Kept.
    std::array<bool, kMaxFormulas> KeptFormulas{};
    mutable std::mutex EdgeLock;
    // Parses the pieces no holder has a snapshot of.
    TFunctionParserBytes_64 FunctionParser;
};

}  // namespace vantorel
