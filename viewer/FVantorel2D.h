#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "platform/Button.h"
#include "platform/Desktop.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Memo.h"
#include "platform/PaintBox32.h"
#include "platform/StatusBar.h"
#include "document/Document.h"
#include "export/AnimationJob.h"
#include "export/PageInput.h"
#include "model/Drawing.h"
#include "model/MeterScale.h"
#include "model/PanelDrag.h"
#include "model/ParameterAddress.h"
#include "model/ParameterTable.h"
#include "viewer/CoalescedMoves.h"
#include "viewer/Manual.h"
#include "viewer/PanelPainter.h"
#include "workspace/Workspace.h"

namespace vantorel {

// The main window: a view of its workspace. It turns the user's input into
// the workspace's commands and shows the fields, the picture and the
// messages the workspace tells of. Controls are public, as the window's
// handlers and its tests reach them by name.
class TVantorel2D : public TForm, private TWorkspaceListener {
public:
    // Dialogs and the bell go through desktop; the parameters' start values
    // are drawn from random at the first showing. Both must outlive the window.
    TVantorel2D(TDesktop& desktop, std::mt19937_64& random);

    // The click of Draw It: the workspace reads the domain and the formulas
    // and draws them.
    void ReadAndDraw() { Workspace.Draw(); }
    // A domain or parameter field's text, when the user changed it, is
    // taken by the workspace; a refused one is marked as not in use.
    void EditingDone(TEdit& sender);
    void Inform(const std::string& message);

    // The typing in the formula field paused: the workspace draws the text
    // as typed, when View > Draw While Typing is on.
    void DrawTypedFormulas();
    // Runs out TypingPause after the user's last change of the formula text.
    QTimer TypingPause;
    // View > "Draw While Typing": checked, a pause in the typing draws the
    // formula text. Remembered between runs.
    QAction* DrawWhileTypingItem = nullptr;

    // Repaints the panel from the workspace's polylines. A trace that ends
    // within the workspace's TraceWait is painted before its command
    // returns; a longer one leaves the window to its events, showing the
    // last complete picture until the first part of the new one is traced
    // and then, every ProgressInterval, the picture traced so far.
    void DrawCurves();

    // Redraws a parameter's meter, its cursor at MeterPos.
    void PaintMeter(TPaintBox32& meter);

    // The meters' mouse handlers; the sender's Tag names the parameter.
    void OnMouseDownInMeter(TPaintBox32& sender);
    void OnMouseMoveInMeter(TPaintBox32& sender, TShiftState shift, std::int32_t X, std::int32_t Y);
    void OnMouseUpInMeter(TPaintBox32& sender);
    // A key while a meter has the focus: the arrow keys move its cursor a
    // column, as a drag's step does (Left and Down lower the value, Right
    // and Up raise it), PageUp and PageDown a tenth of its range, Home and
    // End to its ends. Returns whether the key was used.
    bool OnKeyInMeter(TPaintBox32& sender, int key);
    // A right press on a meter: the range dialog of its parameter, opening
    // on its range (0 to 2pi without one).
    void AskMeterRange(TPaintBox32& sender);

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
    // View > Zoom to Fit, Standard View and Equal Scales (1:1), each a step
    // of the history.
    void ZoomToFit();
    void StandardView();
    QAction* EqualScalesItem = nullptr;
    // A step of the view that no drag makes, asked of the workspace: the
    // read-out follows a step taken. Returns whether it was taken.
    bool StepView(const TViewStep& step);
    // The coordinates of point and every formula's value there, in the status bar.
    void ShowValues(const DomainPoint& point);
    // The read-out of what is under the pointer, when it is over the panel.
    void ShowValuesUnderPointer();
    // The pointer moved to (X, Y), or left the panel (when outside it).
    void TrackPointer(std::int32_t X, std::int32_t Y);
    // Over an axis's grip the pointer shows the way a press there moves it.
    void ShowAxisGrip(std::int32_t X, std::int32_t Y);

    // A press on the parameter's meter started a drag that no release has ended.
    bool& Dragging(TParamAddress a) { return MeterDrags[a]; }
    // The panel point of the last press or drag step.
    TPoint LastMouse;
    // The panel drag in progress, fixed at the press; none between a
    // release and the next press.
    std::optional<TPanelDrag> Drag;
    // Where a zoom rectangle's drag was pressed.
    TPoint ZoomBoxStart;
    // The zoom rectangle being dragged, from the press to the pointer.
    std::optional<std::pair<TPoint, TPoint>> ZoomBox() const;
    // The panel pixel under the pointer, as the last move or wheel turn over
    // the panel told; none once it left the panel.
    std::optional<TPoint> Pointer;

    void ExecuteQuit() { Close(); }

    // The Edit menu's Undo and Redo, and their keys wherever the focus is:
    // the focused field's own edits while they are not in the drawing,
    // else the drawing's steps (see TWorkspace::UndoTarget).
    void Undo();
    void Redo();
    // Makes change a step of the history of its own, unless it comes within
    // a step already going on, such as a wheel turned during a drag. Burst
    // steps close together, the wheel's notches, are one step.
    void AsHistoryStep(const std::function<void()>& change, bool burst = false);

    // File > New: the save question, then the window as at its start, with
    // new parameter values and nothing drawn.
    void NewDocument();
    // Documents: the File menu's Open, Save and Save As.
    void Open();
    void Save();
    void SaveAs();
    // The save question's "Yes": saves to the document's file, or asks for
    // one as Save As does when it has none; true when the document was
    // written.
    bool WantToSave();
    // Keeps the document the first argument names, if it names one: the
    // first showing opens it as Open does.
    void ReadCommandLineDocument(const std::vector<std::string>& arguments);

    void ShowManual() { Manual.Show(*this); }
    // Help > About: the program's version and licence.
    void ShowAbout();

    // A document named by Open Recent or dropped on the window: the save
    // question first, as Open asks it, then the document is read and drawn.
    void OpenFile(const std::string& fileName);
    // Opens the document, or takes it off the list when it is gone.
    void OpenRecent(const std::string& fileName);
    // The colour chooser for formula k, opening on its colour; the colour
    // chosen becomes the formula's.
    void ChooseColour(std::int32_t k);

    // Edit > Copy Picture: the panel's pixels on the clipboard.
    void CopyPicture();

    // "Save Curves as PNG, SVG or PDF...": shows the export dialog, which
    // leaves the window usable.
    void OnSaveImages();
    // What an export draws: the drawing and the fields as they are now.
    TPageInput PageToExport();
    // "Save Animation...": asks which parameter moves and how, then for the
    // file, and writes the parameter's motion through the drawing as it is
    // now, as pages or as the panel's picture, off the window's thread,
    // the status bar telling the frames made; what fails is told in a
    // message. The document does not change, and no step is recorded.
    void SaveAnimation();

    TEdit& ParamEdit(TParamAddress a) { return *ParamEdits[a]; }
    TPaintBox32& ParamMeter(TParamAddress a) { return *ParamMeters[a]; }
    double ParamValue(TParamAddress a) const { return Drawing.ParamValue().Value(a.Group, a.Index); }
    // The column of parameter a's cursor: where its value lies on its meter.
    std::int32_t MeterPos(TParamAddress a) const { return MeterColumn(ParamValue(a), Workspace.Range(a)); }
    std::int32_t FunctionCount() const { return Drawing.Formulas().FunctionCount(); }

    TPaintBox32* CurvesBox = nullptr;
    // Paints the panel, keeping each formula's coverage between paintings.
    TPanelPainter Painter;
    // View > "Axis Numbers and Grid": checked, the panel shows the grid and
    // the numbers of the ticks. Remembered between runs.
    QAction* AxisNumbersItem = nullptr;
    QLabel* FormulaLabel = nullptr;
    TMemo* fEdit = nullptr;
    TButton* DrawIt = nullptr;
    QLabel* XRangeLabel = nullptr;
    QLabel* YRangeLabel = nullptr;
    TEdit* xMinEdit = nullptr;
    TEdit* xMaxEdit = nullptr;
    TEdit* yMinEdit = nullptr;
    TEdit* yMaxEdit = nullptr;
    TStatusBar* InfoBar = nullptr;
    // The headings of the parameter groups: common, then formulas 1..4.
    std::array<QLabel*, kParameterGroups> GroupLabels{};
    // Beside the heading of formula k's parameters ([k - 1]): whether it is
    // shown, and a button in its colour that opens the colour chooser.
    std::array<QCheckBox*, kMaxFormulas> ShowChecks{};
    std::array<TButton*, kMaxFormulas> ColourButtons{};
    // View > "Show Formula k", checked while it is shown.
    std::array<QAction*, kMaxFormulas> ShowItems{};
    // Beside each meter: plays its parameter, or stops it while it plays.
    TButton& PlayButton(TParamAddress a) { return *PlayButtons[a]; }
    // The time playing parameters are at; the tests' own clock in tests.
    std::function<TDrawingHistory::TClock::time_point()> Clock = [] { return TDrawingHistory::TClock::now(); };
    // While a parameter plays, at the display's pace: the next frame.
    void PlayFrame();
    // Plays parameter a, or stops it where it is.
    void TogglePlay(TParamAddress a);
    QMenu* RecentMenu = nullptr;
    TFileDialogOptions OpenDialog1;
    TFileDialogOptions SaveDialog1;
    TFileDialogOptions AnimationDialog;
    // Writes File > Save Animation's file while the window goes on; closing
    // the window gives it up.
    TAnimationJob AnimationSaving{EventQueuePost()};

    // What the window shows and the user works on; its traces' news comes
    // through the window's event queue.
    TWorkspace Workspace{EventQueuePost()};
    // How often a long trace shows what it has traced so far.
    std::chrono::milliseconds ProgressInterval{100};
    // A trace running longer than this shows the busy pointer and note.
    std::chrono::milliseconds BusyDelayTime{150};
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
    // Carries a job's news to the window's thread, through its event queue.
    TJobRunner::TPost EventQueuePost() {
        return [this](std::function<void()> news) {
            QMetaObject::invokeMethod(this, std::move(news), Qt::QueuedConnection);
        };
    }
    void CreateControls();
    void CreateParameterRows();
    void CreateMenus();
    void CreateHelpMenu();
    // The panel's note of how to begin, until curves are drawn.
    void ShowStartNote();
    void CreateRecentMenu(QMenu& file);
    void CreateInterfaceSizeMenu(QMenu& view);
    void AddAxisNumbersItem(QMenu& view);
    void AddZoomItems(QMenu& view);
    void AddDrawWhileTypingItem(QMenu& view);
    void CreateLookControls();
    void AddShowItems(QMenu& view);
    void CreateAnimationMenu(QMenu& view);
    void CreatePlayButton(TParamAddress a, int top);
    // The buttons say what a click does, and frames come while any plays.
    void ShowPlaying();
    // The parameter of a meter the user takes in hand stops playing.
    void StopPlayOf(TPaintBox32& meter);
    // The parameter whose field or meter has the focus, if any.
    std::optional<TParamAddress> FocusedParameter() const;
    // The document field whose control has the focus, if any.
    std::optional<std::int32_t> FocusedField() const;
    // Undo, or Redo, where the one history says.
    void TravelHistory(bool redo);
    void FormCreate();

    // The field's texts reach the workspace: every change as held, and the
    // user's as typed.
    void BindField(TEdit& edit);
    // The document field an edit shows, and the edit of a domain or
    // parameter field.
    static std::int32_t FieldOf(const TEdit& edit);
    TEdit& FieldEdit(std::int32_t field);

    // What the workspace tells.
    void FieldsChanged(const TFieldSet& fields) override;
    void PictureChanged() override { DrawCurves(); }
    void CaptionChanged() override { SetCaption(Workspace.Caption()); }
    void ModifiedChanged() override { SetModifiedMark(Workspace.Modified()); }
    // The check boxes, buttons, items and meters follow the looks.
    void LooksChanged() override;
    // Each rejected piece is marked in the formula field.
    void FormulaMarksChanged() override;
    void Told(const std::string& message, bool fault) override;
    void TracingLong() override;
    // The busy signs go.
    void TracingEnded() override;

    // After a while of tracing: the busy pointer and the status note.
    void ShowBusy();
    // During a long trace: the polylines traced so far.
    void ShowTracingProgress();
    void PrepareBusySigns();
    // The status text that the busy note covers.
    std::string TextBeforeBusy;
    QTimer BusyDelay;
    QTimer TracingProgress;

    void BindMouseHandlers();
    // Whether box is the meter its Tag names.
    bool IsMeter(const TPaintBox32& box);
    // One step of a meter's cursor, from a drag or a key, to the stop.
    void MoveMeterCursor(TPaintBox32& meter, const TMeterStop& stop);
    // The stop of parameter a's meter at column.
    TMeterStop ColumnStop(TParamAddress a, std::int32_t column) const;
    // A move over the panel or a meter, as the coalesced moves deliver it.
    void HandleMove(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y);

    // The save question of Open and of closing: whether to go on.
    enum class TDropReason { Opening, Starting, Exiting };
    bool MayDropChanges(TDropReason reason);
    // Opens the document in the workspace and lists it in Open Recent;
    // false, once the user knows why, when it could not be read, and then
    // nothing has changed.
    bool OpenDocument(const std::string& fileName);
    // The document opened or saved becomes the newest of Open Recent.
    void RememberRecent(const std::string& fileName);
    void ShowRecentDocuments();
    // Writes the document as `write` does, or tells the user why it could
    // not; a field that would not read back is asked about first, and only
    // Yes writes it.
    bool TryWriteToDisk(const std::function<void()>& write);
    // Save As: asks for a name (and before an existing file is replaced),
    // writes and names the document; true when it was written.
    bool SaveUnderNewName();
    void OpenStartDocument();
    // The document named on the command line, until the first showing.
    std::optional<std::string> StartFileName;

    TDesktop& Desktop;
    // The workspace's drawing: the domain, the formulas with their values
    // and the traced curves.
    const TDrawing& Drawing = Workspace.Drawing();
    TPerParameter<TEdit*> ParamEdits;
    TPerParameter<TPaintBox32*> ParamMeters;
    TPerParameter<TButton*> PlayButtons;
    QTimer FrameTimer;
    std::mt19937_64& Random;
    TPerParameter<bool> MeterDrags;
    TCoalescedMoves Moves{*this, [this](TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
                              HandleMove(sender, shift, x, y);
                          }};
};

}  // namespace vantorel
