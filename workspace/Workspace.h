#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/Document.h"
#include "model/Drawing.h"
#include "model/DrawingHistory.h"
#include "model/PanelDrag.h"
#include "model/ParameterMotion.h"
#include "model/ParameterAddress.h"
#include "workspace/TraceJobs.h"

namespace vantorel {

// The caption of a workspace that no document named yet.
inline constexpr const char* kUntitledCaption = "Vantorel";

// A parameter's value as its field shows a value it was given, by a meter
// say, rather than typed.
std::string ParameterFieldText(double value);

// A rejected piece of the formula text, as the formula field marks it: its
// bytes in the text last drawn, and why it draws nothing.
struct TFormulaMark {
    TTextSpan Span;
    std::string Message;

    bool operator==(const TFormulaMark&) const = default;
};

// The document fields (see Document.h) a change touched.
using TFieldSet = std::bitset<kDocumentFields>;

// What a workspace tells those who show it; a listener takes what it
// shows. Every call comes on the thread that drives the workspace.
class TWorkspaceListener {
public:
    virtual ~TWorkspaceListener() = default;
    // The texts of these fields changed, or whether they are refused.
    virtual void FieldsChanged(const TFieldSet& /*fields*/) {}
    // The picture changed: curves, domain or axes.
    virtual void PictureChanged() {}
    // The document's name changed.
    virtual void CaptionChanged() {}
    // Whether the document has changes not yet saved changed (Modified).
    virtual void ModifiedChanged() {}
    // How the drawing is shown changed: a formula's colour or visibility,
    // or the lock of the axes' scales.
    virtual void LooksChanged() {}
    // The rejected pieces of the formula text changed (FormulaMarks).
    virtual void FormulaMarksChanged() {}
    // A note for the status line; a fault is also a failure of what the
    // user asked for.
    virtual void Told(const std::string& /*message*/, bool /*fault*/) {}
    // A trace runs longer than the workspace waits for it: the picture
    // stays as it was until it ends (TracingEnded), or grows with
    // ShowTracedSoFar.
    virtual void TracingLong() {}
    virtual void TracingEnded() {}
};

// What the user is working on, without a window: the texts of the document's
// fields as typed, the drawing they make, its history, the document's name
// and whether it has changes, and the traces that run for it. Commands
// change it as a whole (read, check, then change); the listeners learn what
// changed. The window turns its events into commands and shows what the
// workspace holds; the command-line tool and the tests drive it too.
class TWorkspace {
public:
    // Traces run off the caller's thread, their news carried back by post;
    // without post they run at once on the caller's thread.
    explicit TWorkspace(TTraceJobs::TPost post = {});
    TWorkspace(const TWorkspace&) = delete;
    TWorkspace& operator=(const TWorkspace&) = delete;

    void AddListener(TWorkspaceListener& listener) { Listeners.push_back(&listener); }

    const TDrawing& Drawing() const { return Model; }
    // The last Draw succeeded: the picture shows the formulas it read, and
    // changes to them are traced at once.
    bool Drawn() const { return Model.CurvesValid(); }
    // The domain the picture shows.
    const TDomainRecord& Domain() const { return Model.Domain(); }
    // The polylines of formula k (1..4) as the picture shows them.
    const WireArray& Curve(std::int32_t k) const { return Model.Store().Curve(k); }
    const TDrawingHistory& History() const { return Steps; }
    // The fields' texts as the window shows them.
    const TDocument& Texts() const { return Typed; }
    // The document as Save writes it and a page lists it: the fields' texts
    // as typed, but the exact value (the shortest text that reads back as
    // it) of a parameter whose field still shows the short text it was
    // given for a value not typed, by a meter, a play, an Undo or the start.
    TDocument Document() const;
    // Why the document Save would write would not open as it is: its first
    // field that does not read back, by line and name ("line 11 (r): A
    // number is miswritten."); "" when every field does.
    std::string SaveProblem() const;
    const std::string& Text(std::int32_t field) const { return Typed.Fields[static_cast<std::size_t>(field)]; }
    // The field's text was refused when last taken; it says nothing of the drawing.
    bool Refused(std::int32_t field) const { return RefusedFields.test(static_cast<std::size_t>(field)); }
    // The document's name as a window's caption shows it.
    const std::string& Caption() const { return DocumentCaption; }
    // The file Save writes to, "" until Open or Save As named one.
    const std::string& FileName() const { return SaveFileName; }
    // The document has changes that are not saved: none at the start, or
    // once it is opened or saved, or when Undo and Redo come back to what
    // was last saved.
    bool Modified() const { return DocumentModified; }
    // How each formula is shown, as the document keeps it.
    const TFormulaLooks& Looks() const { return Model.Looks(); }
    // Counts the changes of formula k's polylines (1..4), so that a view
    // knows what to paint again.
    std::uint64_t CurveVersion(std::int32_t k) const { return CurveVersions[static_cast<std::size_t>(k - 1)]; }
    // A trace runs whose curves are not yet in the drawing.
    bool Tracing() const { return Jobs && Jobs->Running(); }

    // Whether the trace running is a fast one, not the certification that
    // follows a fast picture.
    bool TracingFast() const { return Tracing() && Jobs->LastRequest().Depth == TTraceDepth::Fast; }

    // How long a command waits for its trace before it returns, leaving the
    // trace to end in the background: 30 ms, short enough that a click is
    // answered at once, long enough that every step of a drag over ordinary
    // formulas shows.
    void SetTraceWait(std::chrono::milliseconds wait) { TraceWait = wait; }

    // The sixteen parameters start with values uniform in [0, 1) drawn from
    // random, shown in their fields.
    void StartValues(std::mt19937_64& random);

    // The user typed: the field's text, which nothing takes yet, and a
    // change of the document.
    void Type(std::int32_t field, const std::string& text);
    // A field's text as the window holds it, typed or not: no change of the
    // document.
    void Hold(std::int32_t field, const std::string& text);

    // A typed domain or parameter value is taken: a finite constant (that
    // keeps the domain non-empty) changes the drawing and is traced; any
    // other is refused, with a message naming the field.
    void TakeField(std::int32_t field);

    // The rejected pieces of the formula text last drawn, in order, each
    // with its message; none before a Draw, when every piece draws, or
    // while the formula field holds another text.
    std::vector<TFormulaMark> FormulaMarks() const;

    // Draw It: reads the domain fields and the formula text, compiles, hands
    // the parameter values over and traces; tells its own failure, after
    // which the old picture stays. Returns whether it drew.
    bool Draw();

    // The formula text as typed, drawn when typing pauses: once a Draw has
    // succeeded (before that, nothing happens), on its domain, each piece
    // that parses in its place, a piece that does not keeping its last
    // formula greyed until it does (TDrawing::TakeFormulaText); only the
    // formulas that changed are traced. The rejected pieces are marked and
    // told without a beep. One step of the history.
    void DrawTyped();

    // A step of the view, refused and taken as the drawing's StepView takes
    // it: a step taken shows its bounds in the fields and is traced. The
    // reset also brings moved axes home.
    bool StepView(const TViewStep& step);
    // Locks the axes' scales 1:1, or frees them (see TDrawing::TakeEqualScales):
    // a change of the document and a step of the history, its locked view
    // shown and traced.
    void SetEqualScales(bool locked);
    bool EqualScales() const { return Model.EqualScales(); }

    // What a left press at pixel drags (see PanelDragAt).
    TPanelDrag DragAt(const TPoint& pixel, bool ctrl, bool shift);
    // An axis drag to pixel: the axis follows it; no change of the document.
    void MoveAxis(TPanelDrag axis, const TPoint& pixel);

    // A parameter's new value from a control that sets values, a meter
    // say: taken as a typed one and shown in its field with as many
    // characters as a typed one.
    void SetParameter(TParamAddress a, double value);

    // Formula k's (1..4) colour, as the user chose it, or whether it is
    // shown: a change of the document and a step of the history. A formula
    // shown again is traced; one hidden is left out of the picture and of
    // every trace until it is shown, while its values go on changing.
    void SetColour(std::int32_t k, TColor32 colour);
    void SetShown(std::int32_t k, bool shown);

    // Parameter a's meter range as typed, or none for the meter's own
    // scale: a change of the document and a step of the history, which
    // leaves the value as it is. A range ReadRange refuses is told, naming
    // the parameter, and changes nothing. Returns whether it was taken.
    bool SetRange(TParamAddress a, const std::optional<TRangeTexts>& texts);
    const std::optional<TParameterRange>& Range(TParamAddress a) const { return Model.Range(a); }

    // Parameter a plays from its value through its range (0 to 2pi without
    // one) at the pace of Motion(), from `now` on: no change of the
    // document. A parameter playing already goes on as it was.
    void Play(TParamAddress a, TDrawingHistory::TClock::time_point now);
    // Stops a playing parameter where it is: its value is then a change of
    // the document and one step of the history, from the value it had when
    // it started to play; within a step begun already it just stops. A
    // parameter not playing changes nothing. Undo, Redo, Open, a typed
    // value and SetParameter stop it first.
    void Pause(TParamAddress a);
    bool Playing(TParamAddress a) const { return Motions[static_cast<std::size_t>(ListPosition(a))].has_value(); }
    bool AnyPlaying() const;
    // One frame at `now`: each playing parameter takes its value, shown in
    // its field, and the formulas that use one are traced off this thread
    // without a wait. While the last frame's trace runs, the frame is left
    // out, so that a long trace drops frames and never holds the caller up.
    void PlayFrame(TDrawingHistory::TClock::time_point now);
    // The pace and turn of every playing parameter; those playing go on
    // from where they are at `now`.
    void SetMotion(const TMotionSettings& settings, TDrawingHistory::TClock::time_point now);
    const TMotionSettings& Motion() const { return MotionSettings; }

    // Where Undo or Redo goes while the user works in `field` (none: no
    // field has the keyboard): to the field's own edits, or to the
    // drawing's steps. The field's edits come first while its text differs
    // from the text the drawing last took or showed in it (the formula
    // field's: the text last drawn), as they are newer than any step; Redo
    // goes to them too when the drawing has nothing to redo.
    enum class THistoryTarget { Field, Drawing };
    THistoryTarget UndoTarget(std::optional<std::int32_t> field) const;
    THistoryTarget RedoTarget(std::optional<std::int32_t> field) const;
    // The field's text differs from the one the drawing last took or showed.
    bool EditPending(std::int32_t field) const;

    // Steps of the history: see TDrawingHistory.
    void BeginStep() { Steps.BeginStep(); }
    // A step's traces show fast pictures; the certification of the last one
    // follows when the step ends (a drag's, once the mouse is released).
    void EndStep();
    void EndBurstStep();
    bool StepOpen() const { return Steps.StepOpen(); }
    // The state taken back shows in the fields, is traced and modifies the
    // document; a state that fails to draw tells it as Draw It does.
    void Undo();
    void Redo();

    // File > New: the workspace as at its start, with the sixteen parameter
    // values drawn anew from random and nothing drawn, unnamed, without
    // changes or history.
    void New(std::mt19937_64& random);

    // Reads the whole document and, when it is good, shows and draws it and
    // names the workspace after it; false, once told why, when it could not
    // be read, and then nothing has changed. A domain or parameter field
    // that holds no value is shown as saved, refused, and told with the
    // file's name; such a parameter is 0, and with such a domain nothing is
    // drawn. A document that does not draw leaves no curve of the last one.
    bool Open(const std::string& fileName);
    // Writes Document() and names the workspace after it, unmodified;
    // throws Error when it could not, changing nothing.
    // The caption is the one Save As gives.
    void SaveAs(const std::string& fileName);
    // Writes the document to its own file; throws as SaveAs.
    void Save();

    // While a trace runs: its curves traced so far go into the picture;
    // during a step (a drag) only once the trace has run kDragProgressDelay,
    // as the step's last complete picture stays until then.
    void ShowTracedSoFar();
    static constexpr std::chrono::milliseconds kDragProgressDelay{300};
    // The time traces start at, as ShowTracedSoFar measures it: the steady
    // clock, or the tests' own.
    using TClockSource = std::function<TDrawingHistory::TClock::time_point()>;
    void SetClock(TClockSource clock) { Clock = std::move(clock); }
    // Waits for the running trace, if any, and the certification that
    // follows it, and takes their curves.
    void FinishTracing();
    // Without trace jobs, where every step traces the fast picture: traces
    // every shown formula again with the proof that nothing is missed, for
    // a picture that is kept (a page). With jobs the certified picture
    // follows each fast one by itself.
    void CertifyCurves();

private:
    // Traces the formulas marked for retracing: off this thread when jobs
    // run, at once otherwise. AwaitTrace then waits TraceWait for the job,
    // so that what the command shows meanwhile paints while it runs.
    void StartTrace();
    void AwaitTrace();
    // Ends the step begun last, then certifies the fast picture a trace
    // during the step left.
    void CloseStep();
    // Starts the certification of the fast picture last taken, if that is
    // what is shown.
    void StartCertification();
    // The ended job's curves go into the drawing and the picture.
    void TakeTracedCurves();
    // A field's new text, as the workspace writes it.
    void Show(std::int32_t field, const std::string& text);
    void ShowDomain();
    void ShowParameter(TParamAddress a);
    // Writes again the fields whose values differ from those of `shown`.
    void ShowChangesFrom(const TDrawingState& shown);
    // Tells the listeners of the faults of the formula text last taken, and
    // with tell the status line too.
    void ShowFormulaMessages(bool tell = true);
    void TravelHistory(bool (TDrawingHistory::*travel)());
    bool StepDomain(bool taken);
    void Name(const std::string& fileName, std::string caption);
    // The texts as they are now are the document's as saved: no changes.
    void MarkSaved();
    // The road of every command that may change the document: a change
    // makes it modified. Returns whether there was one.
    bool Changed(bool changed);
    // The one writer of Modified, which tells of a change of it.
    void SetModified(bool modified);
    void CurvesChanged(const std::array<bool, kMaxFormulas>& which);
    // The drawing's looks go into the document's, and are told.
    void ShowLooks();
    // The ranges as typed go with the drawing's, and every meter follows.
    void ShowRanges();
    // Stops every playing parameter, each a step of its own.
    void PauseAll();

    void TellFields(const TFieldSet& fields);
    void TellPicture();
    void Tell(const std::string& message, bool fault = false);

    TDrawing Model;
    TDrawingHistory Steps{Model};
    TDocument Typed;
    // The texts as last saved, opened or started with, to which Undo and
    // Redo may come back.
    TDocument SavedTexts;
    // The domain's and parameters' texts as the drawing last took or showed
    // them; the formula field's is the drawing's text.
    std::array<std::string, kDocumentFields> TakenTexts;
    bool DocumentModified = false;
    TClockSource Clock = [] { return TDrawingHistory::TClock::now(); };
    TFieldSet RefusedFields;
    // By list position: the text a parameter's field was given for its
    // value; while the field shows it, the document keeps the exact value.
    std::array<std::string, kParameterCount> ValueTexts;
    std::string SaveFileName;
    std::string DocumentCaption;
    std::array<std::uint64_t, kMaxFormulas> CurveVersions{};
    std::unique_ptr<TTraceJobs> Jobs;
    std::chrono::milliseconds TraceWait{30};
    // The fast picture shown was traced during a step, and its
    // certification waits for the step to end.
    bool CertificationDue = false;
    // A trace asked for during a step waits for the fast one running, with
    // the formulas it marked; and when the running one started.
    bool TraceWaiting = false;
    std::array<bool, kMaxFormulas> WaitingRetrace{};
    TDrawingHistory::TClock::time_point TraceStarted{};
    std::vector<TWorkspaceListener*> Listeners;
    // A playing parameter's motion and the value it started from.
    struct TPlaying {
        TParameterMotion Motion;
        double StartValue;
    };
    // By list position; none for a parameter that does not play.
    std::array<std::optional<TPlaying>, kParameterCount> Motions;
    TMotionSettings MotionSettings;
};

}  // namespace vantorel
