#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tracer/CurveStore.h"
#include "tracer/DomainRecord.h"
#include "tracer/FVantorelLine.h"
#include "tracer/FormulaSet.h"
#include "tracer/ParameterTable.h"
#include "tracer/TaskRunner.h"

namespace vantorel {

// Seed cells per axis and grid cells per axis of every trace: one grid cell
// per panel pixel.
constexpr std::int32_t kDrawSeedCells = 37;
constexpr std::int32_t kDrawGridCells = kPanelSize;

// One drawing without a window: the domain, the compiled formulas with their
// parameter values, and the polylines traced from them. The window owns one
// and paints its store; the command-line tool prints it.
class TDrawing {
public:
    TDrawing() = default;
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;

    // The road of one Draw once the domain fields are read: takes the
    // corners, checks that the domain is not empty, compiles the formulas of
    // the text, hands each its seven parameter values, derives the panel
    // map, places the axes and traces every formula. Throws Error when the
    // domain is empty or too small or large to be drawn (the corners are
    // already taken), the formula text is
    // longer than kMaxFormulaText, or no formula is accepted (the message
    // then ends with the first piece's); the messages of rejected formulas
    // are in FormulaMessages.
    void Draw(const DomainPoint& minCorner, const DomainPoint& maxCorner, const std::string& formulaText);

    // The same road without the traces: afterwards every formula is marked
    // for retracing and ComputeCurves draws them.
    void Prepare(const DomainPoint& minCorner, const DomainPoint& maxCorner, const std::string& formulaText);

    // Traces again every formula whose Retrace flag is set, one formula per
    // task on up to Threads threads; the others keep their polylines. A
    // formula's polylines are the same on any number of threads. Returns
    // false when `cancel` was set before the traces ended: the formulas being
    // retraced then hold what was traced so far.
    bool ComputeCurves(const std::atomic<bool>* cancel = nullptr);

    TDomainRecord Domain;
    TCurveStore Store{Domain};
    TFormulaSet Formulas;
    TParameterTable ParamValue;
    // [k - 1]: formula k is traced by the next ComputeCurves.
    std::array<bool, kMaxFormulas> Retrace{};
    std::vector<std::string> FormulaMessages;
    // Traces at once; 1 traces on the caller's thread alone.
    std::int32_t Threads = HardwareThreads();

    // Makes this drawing ready to trace what `model` has marked for
    // retracing, so that the traces can run while `model` stays in use: its
    // domain, parameter values, marks and thread count, and its formulas,
    // compiled again only when their text changed.
    void TakeSettingsOf(const TDrawing& model);
    // Moves the curves of the formulas marked in this drawing's Retrace into
    // `model`'s store; `model` keeps the others.
    void HandCurvesTo(TDrawing& model);

private:
    // [k - 1]: the tracer of formula k and where it records, made at its
    // first trace.
    std::array<std::unique_ptr<TVantorelLine>, kMaxFormulas> LineTracer;
    std::array<TCurveSink, kMaxFormulas> Sinks;
    // How long the last trace of each formula took.
    std::array<std::chrono::steady_clock::duration, kMaxFormulas> TraceTime{};
};

}  // namespace vantorel
