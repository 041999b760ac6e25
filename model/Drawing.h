#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/CurveStore.h"
#include "model/CurveTracing.h"
#include "model/DomainRecord.h"
#include "model/DrawingState.h"
#include "model/FormulaLooks.h"
#include "model/FormulaSet.h"
#include "model/ParameterAddress.h"
#include "model/ParameterRange.h"
#include "model/ParameterTable.h"
#include "model/ViewStep.h"

namespace vantorel {

// The scale of one zoom notch of the wheel or the keys.
constexpr double kZoomPerNotch = 1.2;

// A zoom rectangle narrower or lower than this many pixels is a click.
constexpr int kMinZoomBox = 4;

// The four bounds of the domain, in the order of their fields.
enum class TDomainBound { XMin, XMax, YMin, YMax };

// One drawing without a window: the domain, the compiled formulas with their
// parameter values, the polylines traced from them, and the rules by which
// the user changes them. The window owns one, forwards the user's changes to
// it and paints its store; the command-line tool prints it.
class TDrawing {
public:
    TDrawing() = default;
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;

    // The road of one Draw once the domain fields are read: clears
    // CurvesValid, takes the corners, checks that the domain is not empty,
    // reads the formulas of the text (their first trace compiles them, off
    // the caller's thread where a job traces), hands each its seven parameter
    // values, derives the panel map, places the axes, sets CurvesValid and
    // traces every formula. Throws Error when the domain is empty or too
    // small or large to be drawn (the corners are already taken), the
    // formula text is longer than kMaxFormulaText, or no formula is accepted
    // (the message then ends with the first piece's); the rejected pieces,
    // which draw nothing, are in FormulaFaults.
    void Draw(const DomainPoint& minCorner, const DomainPoint& maxCorner, const std::string& formulaText);

    // The same road without the traces: afterwards every formula is marked
    // for retracing and ComputeCurves draws them.
    void Prepare(const DomainPoint& minCorner, const DomainPoint& maxCorner, const std::string& formulaText);

    // The formula text as typed, once a Draw has succeeded (before that,
    // and for the text already taken, it does nothing and returns false):
    // the domain stays, and the pieces are taken as
    // TFormulaSet::TakeTypedText takes them, a rejected one keeping the
    // last formula of its place, greyed, until it parses. Exactly the
    // shown formulas that are new are marked for retracing; returns
    // whether there is any. Throws Error for a text longer than
    // kMaxFormulaText, changing nothing.
    bool TakeFormulaText(const std::string& formulaText);

    // The formulas that draw, of the places of the last Draw.
    std::int32_t AcceptedCount() const;

    // Traces again every formula whose Retrace flag is set, each split into
    // tiles that run side by side on up to Threads threads; the others keep
    // their polylines. A formula's polylines are the same on any number of
    // threads. Returns
    // false when `cancel` was set before the traces ended: the formulas being
    // retraced then hold what was traced so far. A certified trace proves
    // that the picture misses nothing; a fast one is the picture alone.
    bool ComputeCurves(const std::atomic<bool>* cancel = nullptr, TTraceDepth depth = TTraceDepth::Certified);

    // The code a trace off this thread compiled goes into this thread's
    // evaluators, which the read-out and the edges of bands run.
    void LoadCompiled() { FormulaSet.LoadCompiled(); }

    // Marks every formula shown for the next ComputeCurves.
    void MarkAllForRetrace();
    // Some formula is marked for the next ComputeCurves.
    bool Marked() const;

    // A Draw stopped before Prepare, by a domain field that does not read:
    // the corners read so far are taken, and CurvesValid is cleared.
    void FailDraw(const DomainPoint& minCorner, const DomainPoint& maxCorner);

    // No formula and no curve, as before the first Draw, and CurvesValid
    // cleared: the panel shows its axes alone until a Draw succeeds.
    void ForgetFormulas();

    // One step of the view (see TViewStep). A step before a good Draw, or
    // one that would leave a domain the panel cannot show, is refused,
    // changing nothing, and returns false; a step taken marks every formula
    // for retracing and is a change of the document. The reset changes
    // nothing when the domain is home already; after a good Draw it also
    // brings moved axes back to where that Draw placed them, whether or not
    // the domain moved: the axes need no trace and are no change of the
    // document. A zoom rectangle narrower or lower than kMinZoomBox pixels is
    // refused (a click is no rectangle), and so is Zoom to Fit when no shown
    // formula has a curve.
    bool StepView(const TViewStep& step);

    // Whether the axes' scales are locked 1:1: every view step, and a Draw,
    // then shows as much of x as of y per pixel, the narrower range widened
    // about its middle; a zoom drag scales both ranges by one factor, and a
    // typed bound gives the other axis the range of its own. Locking, after
    // a good Draw, takes the locked view as a step; returns whether the
    // domain changed. The lock is kept in the document: a change of it is
    // a change of the document.
    bool TakeEqualScales(bool locked);
    bool EqualScales() const { return ScalesLocked; }

    // A typed domain bound, once a Draw has succeeded (before that, Draw
    // takes the bounds and this does nothing). Throws Error when the range
    // would be empty or of a size that cannot be drawn, leaving the domain
    // as it was; a value equal to the bound changes nothing. Returns whether
    // the bound changed, a change of the document, which marks every formula
    // for retracing.
    bool TakeBound(TDomainBound bound, double value);

    // A new value of parameter a; a value equal to the old one changes
    // nothing. Otherwise, once a Draw has succeeded, exactly the formulas
    // that use the parameter are marked for retracing and handed their
    // values; before that none is marked. Returns whether the value changed,
    // a change of the document.
    bool TakeParameter(TParamAddress a, double value);

    // New values of playing parameters, one frame of their motion: taken as
    // TakeParameter takes them, but no change of the document. Exactly the
    // formulas that use any parameter whose value changed are marked.
    // Returns whether a formula was marked.
    bool PlayParameters(std::span<const std::pair<TParamAddress, double>> values);

    // As a drawing made anew: no domain, formulas or curves, the parameters
    // at 0, every formula in its own colour and shown, and no ranges. The
    // tracing threads stay for the next trace.
    void StartOver();
    // Gives the sixteen parameters, in the order of kParametersInOrder,
    // values uniform in [0, 1) drawn from random: 53 random bits each.
    void TakeRandomParameters(std::mt19937_64& random);

    // Formula k's (1..4) chosen colour, opaque. Returns whether it changed,
    // a change of the document; the curves need no trace.
    bool TakeColour(std::int32_t k, TColor32 colour);
    // Shows or hides formula k (1..4). A hidden formula is neither traced
    // nor drawn, and keeps its values. A change leaves formula k marked for
    // retracing when it is shown again after a good Draw, and no other.
    // Returns whether it changed, a change of the document.
    bool TakeShown(std::int32_t k, bool shown);

    // Parameter a's range, or none for the meter's own scale; the value
    // stays as it is, and nothing is traced. Returns whether the range
    // changed, a change of the document.
    bool TakeRange(TParamAddress a, const std::optional<TParameterRange>& range);
    const std::optional<TParameterRange>& Range(TParamAddress a) const {
        return ParameterRanges[static_cast<std::size_t>(ListPosition(a))];
    }

    // Every parameter's range, by list position (ListPosition).
    const TParameterRanges& Ranges() const { return ParameterRanges; }

    // The state the user can take back (see TDrawingState), and its return:
    // Restore is a change of the document. While the drawing stays drawn
    // with the same text, the domain and the values change and every
    // formula is marked for retracing; otherwise the state's corners and
    // text are drawn again (Prepare), throwing as Prepare throws.
    TDrawingState State() const;
    void Restore(const TDrawingState& state);

    // The values, looks and ranges of a document opened: no change of the
    // document, and nothing traced until the next Draw.
    void TakeOpened(const TParameterTable& values, const TFormulaLooks& looks, const TParameterRanges& ranges);

    // An axis dragged to pixel: a move of the y axis takes the pixel's x,
    // one of the x axis its y. No change of the document, and no trace.
    void MoveAxis(bool yAxis, const TPoint& pixel);

    // Marks exactly these formulas for the next ComputeCurves, shown or not.
    void Mark(const std::array<bool, kMaxFormulas>& formulas) { Marks = formulas; }
    // How many threads trace at once; 1 traces on the caller's thread alone.
    void SetThreads(std::int32_t threads) { ThreadCount = threads; }

    const TDomainRecord& Domain() const { return DomainRecord; }
    const TCurveStore& Store() const { return CurveStore; }
    // The store that a trace run elsewhere hands its curves into.
    TCurveStore& StoreToFill() { return CurveStore; }
    const TFormulaSet& Formulas() const { return FormulaSet; }
    // The compiled formulas to call outside a trace: their code writes
    // working cells, so no trace may run meanwhile.
    TFormulaSet& FormulasToCall() { return FormulaSet; }
    const TParameterTable& ParamValue() const { return Values; }
    const TFormulaLooks& Looks() const { return FormulaLooks; }
    // [k - 1]: formula k is traced by the next ComputeCurves; set for a
    // hidden formula only by Mark.
    const std::array<bool, kMaxFormulas>& Retrace() const { return Marks; }
    // The pieces of the formula text last taken that draw nothing, in order.
    const std::vector<TPieceFault>& FormulaFaults() const { return Faults; }
    // The formula text the last Draw or Prepare was given, as given; taken
    // with the corners, before anything is checked.
    const std::string& FormulaText() const { return DrawnText; }
    // The last Draw succeeded: the domain and the formulas belong together,
    // their curves are traced or being traced, and changes to them are
    // traced at once.
    bool CurvesValid() const { return Valid; }
    std::int32_t Threads() const { return ThreadCount; }

private:
    // Hands every formula the values of its parameters.
    void HandOverValues();
    // Takes corners the panel can show, the axes staying at their point,
    // else leaves the domain and returns false.
    bool TakeDomainStep(const DomainPoint& minCorner, const DomainPoint& maxCorner);
    // The steps of StepView, one for each kind.
    bool TakeViewStep(const TPanStep& step);
    bool TakeViewStep(const TZoomStep& step);
    bool TakeViewStep(const TZoomAtStep& step);
    bool TakeViewStep(const TPanViewStep& step);
    bool TakeViewStep(const TResetViewStep&);
    bool TakeViewStep(const TZoomToBoxStep& step);
    bool TakeViewStep(const TFitCurvesStep&);
    bool TakeViewStep(const TStandardViewStep&);
    // Marks the formulas whose code uses the parameter and hands them their
    // values again; clears every other mark.
    void MarkFormulasUsing(TParamAddress a);

    // The tracers and threads of ComputeCurves, kept from one trace to the next.
    TCurveTracing Tracing;

    TDomainRecord DomainRecord;
    TCurveStore CurveStore{DomainRecord};
    TFormulaSet FormulaSet;
    TParameterTable Values;
    TFormulaLooks FormulaLooks{};
    // By list position (ListPosition).
    TParameterRanges ParameterRanges{};
    std::array<bool, kMaxFormulas> Marks{};
    std::vector<TPieceFault> Faults;
    // The corners of the last Prepare that set CurvesValid: where ResetView goes.
    DomainPoint HomeMinCorner{};
    DomainPoint HomeMaxCorner{};
    std::string DrawnText;
    bool Valid = false;
    std::int32_t ThreadCount = HardwareThreads();
    bool ScalesLocked = false;
};

}  // namespace vantorel
