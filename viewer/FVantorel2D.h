#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QLabel>
#include <QTimer>

#include "platform/Desktop.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Memo.h"
#include "platform/PaintBox32.h"
#include "platform/StatusBar.h"
#include "document/Document.h"
#include "export/PageInput.h"
#include "model/Drawing.h"
#include "model/DrawingHistory.h"
#include "model/PanelDrag.h"
#include "model/ParameterAddress.h"
#include "tracer/TaskRunner.h"
#include "viewer/CoalescedMoves.h"
#include "viewer/CurveCoverage.h"
#include "viewer/Manual.h"
#include "viewer/TraceWorker.h"

namespace vantorel {

// The main window: the formula text, the domain, the sixteen parameters, the
// compiled formulas and their traced curves. Controls and state are public,
// as the window's handlers and its tests reach them by name.
class TVantorel2D : public TForm {
public:
    // Dialogs and the bell go through desktop; the parameters' start values
    // are drawn from random at the first showing. Both must outlive the window.
    TVantorel2D(TDesktop& desktop, std::mt19937_64& random);

    // The click of Draw It: reads the domain and the formulas and draws them.
    void ReadAndDraw();
    // Clears the status text, then ReadData.
    bool ReadForm();
    // Reads the domain fields and the formula text, compiles, hands the
    // parameter values over and traces; reports its own failure.
    bool ReadData();
    // A domain or parameter value typed: taken when it is a finite constant
    // (and keeps the domain non-empty), else refused with a beep, a message
    // and the field marked as not in use.
    void EditingDone(TEdit& sender);
    void Inform(const std::string& message);

    // Traces the formulas marked in Retrace again, off the window's thread,
    // and repaints the panel when the traces end. A trace that ends within
    // TraceWait is drawn before this returns, so that every step of a drag
    // over ordinary formulas shows; a longer one leaves the window to its
    // events, showing the last complete picture until the first part of
    // the new one is traced and then, every ProgressInterval, the picture
    // traced so far, until the trace ends or a newer request cancels it.
    // Meanwhile, once the trace has started, the window shows what the
    // request changed, as meanwhile does.
    void ComputeAndDrawCurves(const std::function<void()>& meanwhile = {});
    // Repaints the panel from the stored polylines.
    void DrawCurves();

    // Redraws a parameter's meter from its MeterPos.
    void PaintMeter(TPaintBox32& meter);

    // The meters' mouse handlers; the sender's Tag names the parameter.
    void OnMouseDownInCursors(TPaintBox32& sender);
    void OnMouseMoveInCursors(TPaintBox32& sender, TShiftState shift, std::int32_t X, std::int32_t Y);
    void OnMouseUpInCursors(TPaintBox32& sender);
    // A key while a meter has the focus: the arrow keys move its cursor a
    // column, as a drag's step does (Left and Down lower the value, Right
    // and Up raise it). Returns whether the key was used.
    bool OnKeyInCursors(TPaintBox32& sender, int key);

    // The panel's mouse handlers, in panel pixels.
    void OnMouseDown(TMouseButton button, TShiftState shift, std::int32_t X, std::int32_t Y);
    void OnMouseMove(std::int32_t X, std::int32_t Y);
    void OnMouseUp();
    // One step of a panel drag to (X, Y): translates the domain, or zooms it
    // about its centre.
    void ChangeDomain(std::int32_t X, std::int32_t Y, bool translate);
    // The wheel over the panel, the keys while it has the focus (whether the
    // key was used) and View > Reset View.
    void OnMouseWheel(TShiftState shift, std::int32_t X, std::int32_t Y, std::int32_t deltaX, std::int32_t deltaY);
    bool OnPanelKey(int key);
    void ResetView();
    // Every step of the domain from the panel, the keys and the menu: step
    // asks the drawing; a step taken shows its bounds in the fields and is
    // traced. Returns whether the step was taken.
    bool StepDomain(const std::function<bool(TDrawing&)>& step);
    // A step of the view that no drag makes: as StepDomain, and the read-out
    // follows it.
    bool StepView(const std::function<bool(TDrawing&)>& step);
    // The coordinates of point and every formula's value there, in the status bar.
    void ShowValues(const DomainPoint& point);
    // The read-out of what is under the pointer, when it is over the panel.
    void ShowValuesUnderPointer();
    // The pointer moved to (X, Y), or left the panel (when outside it).
    void TrackPointer(std::int32_t X, std::int32_t Y);

    // A press on the parameter's meter started a drag that no release has ended.
    bool& Dragging(TParamAddress a) { return MeterDrags[a.Group - 1][a.Index - 1]; }
    // The panel point of the last press or drag step.
    TPoint LastMouse;
    // The panel drag in progress, fixed at the press; none between a
    // release and the next press.
    std::optional<TPanelDrag> Drag;
    // The panel pixel under the pointer, as the last move or wheel turn over
    // the panel told; none once it left the panel.
    std::optional<TPoint> Pointer;

    void ExecuteQuit() { Close(); }

    // The Edit menu's Undo and Redo of the drawing's steps: the state taken
    // back shows in the fields and meters, is traced and modifies the document.
    void Undo();
    void Redo();
    // Makes change a step of the history of its own, unless it comes within
    // a step already going on, such as a wheel turned during a drag. Burst
    // steps close together, the wheel's notches, are one step.
    void AsHistoryStep(const std::function<void()>& change, bool burst = false);
    // Writes the domain's bounds into their fields.
    void ShowDomain();
    // Writes a parameter's value into its field and sets its meter.
    void ShowParameter(TParamAddress a);

    // Documents: the File menu's Open, Save and Save As.
    void Open();
    void Save();
    void SaveAs();
    // The save question's "Yes": saves to the document's file, or asks for
    // one as Save As does when it has none; true when the document was
    // written.
    bool WantToSave();
    // Writes the fields as a document; throws when it could not.
    void WriteToDisk(const std::string& fileName);
    // Keeps the document the first argument names, if it names one: the
    // first showing opens it as Open does.
    void ReadCommandLineDocument(const std::vector<std::string>& arguments);

    void ShowManual() { Manual.Show(*this); }

    // A document named by Open Recent or dropped on the window: the save
    // question first, as Open asks it, then the document is read and drawn.
    void OpenFile(const std::string& fileName);
    // Opens the document, or takes it off the list when it is gone.
    void OpenRecent(const std::string& fileName);
    // Edit > Copy Picture: the panel's pixels on the clipboard.
    void CopyPicture();

    // "Save Curves as PNG, SVG or PDF...": shows the export dialog, which
    // leaves the window usable.
    void OnSaveImages();
    // What an export draws: the drawing and the fields as they are now.
    TPageInput PageToExport();

    TEdit& ParamEdit(TParamAddress a) { return *ParamEdits[a.Group - 1][a.Index - 1]; }
    TPaintBox32& ParamMeter(TParamAddress a) { return *ParamMeters[a.Group - 1][a.Index - 1]; }
    double& ParamValue(TParamAddress a) { return Drawing.ParamValue.Value(a.Group, a.Index); }
    std::int32_t& MeterPos(TParamAddress a) { return MeterPositions[a.Group - 1][a.Index - 1]; }
    std::int32_t FunctionCount() const { return Drawing.Formulas.FunctionCount; }

    TPaintBox32* CurvesBox = nullptr;
    // View > "Axis Numbers and Grid": checked, the panel shows the grid and
    // the numbers of the ticks. Remembered between runs.
    QAction* AxisNumbersItem = nullptr;
    QLabel* Label1 = nullptr;
    TMemo* fEdit = nullptr;
    TButton* DrawIt = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    TEdit* xMinEdit = nullptr;
    TEdit* xMaxEdit = nullptr;
    TEdit* yMinEdit = nullptr;
    TEdit* yMaxEdit = nullptr;
    TStatusBar* InfoBar = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label19 = nullptr;
    QMenu* RecentMenu = nullptr;
    TFileDialogOptions OpenDialog1;
    TFileDialogOptions SaveDialog1;

    // The domain record, the curve store, the compiled formulas with their
    // texts, the parameter values, the retrace marks, whether the curves are
    // valid and whether the document is modified.
    TDrawing Drawing;
    // The drawing's steps: a panel or meter drag from press to release, a
    // typed value, a Draw It.
    TDrawingHistory History{Drawing};
    // How long a request waits for its traces before the window goes back
    // to its events: short enough that a click is answered at once.
    std::chrono::milliseconds TraceWait{30};
    // How often a long trace shows what it has traced so far.
    std::chrono::milliseconds ProgressInterval{100};
    // Traces that run on behalf of the panel.
    TTraceWorker Tracing{*this};
    // The document's file, which Save writes to: set by Open and Save As.
    std::string SaveFileName;
    std::string OpenedFileName;
    TManualReference Manual;
    // The export dialog, which the program body creates.
    TForm* ImagesToSave = nullptr;

protected:
    void FormShow() override;
    // Asks the save question when the document has changes.
    bool CloseQuery() override;
    // A dragged document is taken; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls();
    void CreateParameterRows();
    void CreateMenus();
    void CreateRecentMenu(QMenu& file);
    void CreateInterfaceSizeMenu(QMenu& view);
    void AddAxisNumbersItem(QMenu& view);
    void FormCreate();

    void BindField(TEdit& edit);
    // A typed domain bound (the edit's tag 1..4). Once the domain is drawn,
    // throws Error when the drawing refuses the bound.
    void TakeBound(std::int32_t tag, double value);
    void TakeParameter(TParamAddress address, double value);

    // The traces have ended: their curves go into the drawing and onto the
    // panel, and the busy signs go.
    void ShowTracedCurves();
    // The status text of a Draw: the messages of the rejected formulas.
    void ShowFormulaMessages();
    // Undo or Redo, shown in the fields and traced; a state that fails to
    // draw is reported as a Draw It reports it.
    void TravelHistory(bool (TDrawingHistory::*travel)());
    // Writes again the fields whose values differ from those of `shown`.
    void ShowChangesFrom(const TDrawingState& shown);
    // After a while of tracing: the busy pointer and the status note.
    void ShowBusy();
    // During a long trace: the polylines traced so far.
    void ShowTracingProgress();
    void PrepareBusySigns();
    // The status text that the busy note covers.
    std::string TextBeforeBusy;
    // Each formula's coverage of the panel, kept from one painting to the
    // next.
    std::vector<TCurveCoverage> CurveCoverage;
    // The threads that find those coverages side by side.
    TTaskRunner CurvePainters;
    QTimer BusyDelay;
    QTimer TracingProgress;

    void BindMouseHandlers();
    // Whether box is the meter its Tag names.
    bool IsMeter(const TPaintBox32& box);
    // One step of a meter's cursor, from a drag or a key, to column.
    void MoveMeterCursor(TPaintBox32& meter, std::int32_t column);
    // A move over the panel or a meter, as the coalesced moves deliver it.
    void HandleMove(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y);

    // The save question of Open and of closing: whether to go on.
    enum class TDropReason { Opening, Exiting };
    bool MayDropChanges(TDropReason reason);
    // Reads the whole document and, when it is good, shows and draws it;
    // false, once the user knows why, when it could not be read, and then
    // nothing has changed.
    bool OpenDocument(const std::string& fileName);
    // The document opened or saved becomes the newest of Open Recent.
    void RememberRecent(const std::string& fileName);
    void ShowRecentDocuments();
    // Writes the fields as a document, or tells the user why it could not.
    bool TryWriteToDisk(const std::string& fileName);
    // Save As: asks for a name (and before an existing file is replaced),
    // writes and names the document; true when it was written.
    bool SaveUnderNewName();
    void OpenStartDocument();
    // The document named on the command line, until the first showing.
    std::optional<std::string> StartFileName;

    TDesktop& Desktop;
    std::array<std::array<TEdit*, kCommonParameters>, kParameterGroups> ParamEdits{};
    std::array<std::array<TPaintBox32*, kCommonParameters>, kParameterGroups> ParamMeters{};
    std::array<std::array<std::int32_t, kCommonParameters>, kParameterGroups> MeterPositions{};
    std::mt19937_64& Random;
    std::array<std::array<bool, kCommonParameters>, kParameterGroups> MeterDrags{};
    TCoalescedMoves Moves{*this, [this](TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
                              HandleMove(sender, shift, x, y);
                          }};
};

}  // namespace vantorel
