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

// The formulas accepted by the last Draw: their snapshots, shared with every
// other set of the same texts (SnapshotOf) and compiled by the first trace
// that needs them, and the evaluators this set's threads run them by.
class TFormulaSet {
public:
    // Replaces every formula by the pieces of text that the parser accepts
    // and whose codes can be compiled, up to four, in text order; "a = b" is
    // the formula a - (b). Nothing is compiled: a piece whose snapshot some
    // holder keeps is not even parsed again, and the evaluators of a
    // formula that stays stay with it. Returns the messages of the rejected
    // pieces, in order, each naming its piece (PieceMessage); a piece after
    // the fourth accepted one is left out, and its message says so. A piece
    // may be an inequality (ReadRelation): its snapshot is then the boundary
    // formula's.
    std::vector<std::string> GetFunctions(const std::string& text);

    // No formulas, as before the first Draw.
    void Clear();

    // The letters formula k reads.
    const LetterSet& UsedLetters(std::int32_t k) const { return Formulas[k - 1].Snapshot->UsedLetters; }

    // Compiles, where no thread has, the formulas of `which` (1..4) and the
    // edges of their bands. Returns false when `cancel` was set before they
    // were compiled; a later call goes on from there. Throws Error as
    // compiling does.
    bool Compile(const std::array<bool, kMaxFormulas>& which, const std::atomic<bool>* cancel);

    // Loads the caller's evaluator (thread 0's) of every formula whose
    // snapshot has been compiled by whichever thread, and that has none yet;
    // compiles nothing, so the window's thread calls it once a trace has
    // ended. Throws Error when the system refuses memory.
    void LoadCompiled();

    // Formula k, 1..FunctionCount: thread 0's evaluator, loaded (and the
    // formula compiled) when first asked for.
    TEvaluatorBytes_64& Evaluator(std::int32_t k) { return EvaluatorForThread(k, 0); }
    // Once Loaded(k).
    const TEvaluatorBytes_64& Evaluator(std::int32_t k) const { return *Formulas[k - 1].Evaluators[0]; }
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

    // Accepted formulas, 0..4; -1 before the first Draw.
    std::int32_t FunctionCount = -1;
    // [0] the whole text of the last Draw; [k] the text of formula k.
    std::array<std::string, kMaxFormulas + 1> FunctionText;
    std::array<TFormulaRelation, kMaxFormulas> Relations;

private:
    // Formula k's snapshot, the snapshots of its edges, its evaluators and
    // its parameter values, under [k - 1].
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

    std::array<TFormula, kMaxFormulas> Formulas;
    mutable std::mutex EdgeLock;
    // Parses the pieces no holder has a snapshot of.
    TFunctionParserBytes_64 FunctionParser;
};

}  // namespace vantorel
