#include <QMenuBar>

#include "platform/EditActions.h"
#include "platform/Fonts.h"
#include "platform/HistoryKeys.h"
#include "viewer/FVantorel2D.h"
#include "model/MeterScale.h"
#include "viewer/ParameterTags.h"

namespace vantorel {
namespace {

// Room right of the meters for their play buttons.
constexpr int kWindowWidth = 825;
constexpr int kWindowHeight = 708;
// The menu bar takes what the client area of 825 x 685 leaves.
constexpr int kMenuHeight = kWindowHeight - 685;

constexpr const char* kDocumentFilter = "Vantorel2P  (*.vtl)|*.vtl";

constexpr TColor kNavy = 0x800000;

constexpr int kDomainEditWidth = 58;

// What the panel says until the first curves are drawn.
constexpr const char* kStartNote =
    "Type up to four formulas f(x,y) in the field below, separated by \";\" or each on a line "
    "of its own, then press Draw It (Ctrl+Enter).";

// One parameter's row: the tops of its edit and meter.
struct TParameterRow {
    Parameter Id;
    int EditTop;
    int MeterTop;
};

constexpr std::array<TParameterRow, kParameterCount> kParameterRows{{
    {Parameter::P, 18, 18},    {Parameter::Q, 42, 42},    {Parameter::R, 65, 65},    {Parameter::S, 86, 86},
    {Parameter::T1, 130, 130}, {Parameter::U1, 153, 153}, {Parameter::V1, 174, 174},
    {Parameter::T2, 214, 214}, {Parameter::U2, 237, 237}, {Parameter::V2, 259, 258},
    {Parameter::T3, 304, 302}, {Parameter::U3, 325, 325}, {Parameter::V3, 348, 346},
    {Parameter::T4, 388, 386}, {Parameter::U4, 411, 409}, {Parameter::V4, 433, 432},
}};


template <typename Control>
Control* Named(Control* control, const std::string& name) {
    control->setObjectName(QString::fromStdString(name));
    return control;
}

QLabel* MakeLabel(QWidget& parent, const std::string& name, const std::string& text, int left, int top) {
    QLabel* label = Named(new QLabel(QString::fromStdString(text), &parent), name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TVantorel2D::TVantorel2D(TDesktop& desktop, std::mt19937_64& random) : Desktop(desktop), Random(random) {
    setObjectName("Vantorel2D");
    setFixedSize(kWindowWidth, kWindowHeight);
    SetCaption(Workspace.Caption());
    setAcceptDrops(true);
    ClientArea().setFont(Font("MS Sans Serif", kSansFallback, 13, true));
    CreateControls();
    CreateParameterRows();
    // After the rows, so that Tab still goes from each field to its meter.
    CreateLookControls();
    BindMouseHandlers();
    CreateMenus();
    PrepareBusySigns();
    FormCreate();
    LooksChanged();
    Workspace.AddListener(*this);
}

void TVantorel2D::CreateControls() {
    QWidget& client = ClientArea();
    CurvesBox = Named(new TPaintBox32(&client, kPanelSize, kPanelSize), "CurvesBox");
    CurvesBox->move(4, 4);
    CurvesBox->OnRescale = [this](TPaintBox32&) { DrawCurves(); };
    // A click gives the panel the keys that move the view; Tab passes it by.
    CurvesBox->setFocusPolicy(Qt::ClickFocus);

    FormulaLabel = MakeLabel(client, "Label1", "f(x,y,parameters) =", 205, 536);
    fEdit = Named(new TMemo(&client), "fEdit");
    fEdit->setGeometry(4, 552, 598, 101);
    QFont memoFont = Font("DejaVu Serif", kSerifFallback, 13, false);
    memoFont.setFixedPitch(true);
    memoFont.setStyleStrategy(QFont::PreferAntialias);
    fEdit->setFont(memoFont);
    fEdit->setFrameStyle(QFrame::NoFrame);
    fEdit->SetText(Workspace.Text(kFormulaField));
    fEdit->OnUserEdit = [this] {
        Workspace.Type(kFormulaField, fEdit->Text());
        if (DrawWhileTypingItem->isChecked()) TypingPause.start();
    };
    // Drawn once the typing pauses about this long.
    TypingPause.setSingleShot(true);
    TypingPause.setInterval(300);
    connect(&TypingPause, &QTimer::timeout, this, [this] { DrawTypedFormulas(); });
    connect(fEdit, &QPlainTextEdit::textChanged, this, [this] { Workspace.Hold(kFormulaField, fEdit->Text()); });
    // In a rejected piece the status bar says why.
    connect(fEdit, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (const std::string tip = fEdit->MarkAtCursor(); !tip.empty()) Inform(tip);
    });
    // Formulas hold no tabs: Tab and Shift+Tab go to the next or previous field.
    fEdit->setTabChangesFocus(true);

    DrawIt = Named(new TButton(&client, "Draw It"), "DrawIt");
    DrawIt->setGeometry(648, 500, 75, 28);
    DrawIt->setFont(Font("MS Sans Serif", kSansFallback, 16, true));
    QPalette drawItPalette = DrawIt->palette();
    drawItPalette.setColor(QPalette::ButtonText, QColor::fromRgb(Color32Of(kNavy)));
    DrawIt->setPalette(drawItPalette);
    // A Draw It is one step of the history: its text and its domain.
    DrawIt->OnClick = [this] {
        // Draw It takes the text as typed: a pause in the typing has nothing left to draw.
        TypingPause.stop();
        Workspace.BeginStep();
        ReadAndDraw();
        Workspace.EndStep();
    };
    SetDefaultButton(DrawIt);
    // Enter draws from the one-line fields; in the formula field, which
    // takes Enter for a new line, Ctrl+Enter goes on to the window.
    DrawIt->setToolTip("Draw the formulas on the domain (Ctrl+Enter)");
    ShowStartNote();

    XRangeLabel = MakeLabel(client, "Label6", "< x <", 670, 576);
    YRangeLabel = MakeLabel(client, "Label7", "< y <", 673, 608);
    struct DomainEdit {
        TEdit*& Edit;
        const char* Name;
        int Left;
        int Top;
    };
    // Wide enough, in a regular face, for the seven characters of a bound
    // a drag writes (-1.8863, 0.58920) and a typed -1e10.
    const std::array<DomainEdit, 4> domainEdits{{{xMinEdit, "xMinEdit", 607, 577},
                                                 {xMaxEdit, "xMaxEdit", 708, 577},
                                                 {yMinEdit, "yMinEdit", 607, 609},
                                                 {yMaxEdit, "yMaxEdit", 708, 609}}};
    const QFont domainFont = Font("MS Sans Serif", kSansFallback, 12, false);
    for (std::int32_t tag = 1; const DomainEdit& d : domainEdits) {
        d.Edit = Named(new TEdit(&client), d.Name);
        d.Edit->setGeometry(d.Left, d.Top, kDomainEditWidth, 18);
        d.Edit->setFont(domainFont);
        d.Edit->Tag = tag++;
        d.Edit->SetText(Workspace.Text(FieldOf(*d.Edit)));
        BindField(*d.Edit);
    }

    InfoBar = Named(new TStatusBar(&client), "InfoBar");
    InfoBar->setGeometry(1, 659, 734, 25);

    GroupLabels = {MakeLabel(client, "Label2", "Parameters common to all functions", 540, 0),
                   MakeLabel(client, "Label12", "Parameters for the first function", 540, 112),
                   MakeLabel(client, "Label16", "Parameters for the second function", 540, 196),
                   MakeLabel(client, "Label8", "Parameters for the third function", 540, 284),
                   MakeLabel(client, "Label19", "Parameters for the fourth function", 540, 368)};

    OpenDialog1 = {"", ".vtl", kDocumentFilter, true, true, true, false};
    SaveDialog1 = OpenDialog1;
}

// Every typed text is a change of the document; a text longer than a field
// holds is not typed at all.
void TVantorel2D::BindField(TEdit& edit) {
    edit.setMaxLength(static_cast<int>(kMaxFieldText));
    edit.OnEditingDone = [this](TEdit& sender) { EditingDone(sender); };
    edit.OnUserEdit = [this, &edit] { Workspace.Type(FieldOf(edit), edit.Text()); };
    connect(&edit, &QLineEdit::textChanged, this, [this, &edit] { Workspace.Hold(FieldOf(edit), edit.Text()); });
}

void TVantorel2D::CreateParameterRows() {
    QWidget& client = ClientArea();
    const QFont editFont = Font("Times New Roman", kSerifFallback, 11, false);
    for (const TParameterRow& row : kParameterRows) {
        const TParamAddress a = InfoOf(row.Id).Address;
        const std::string letter(1, InfoOf(row.Id).Letter);
        // The common parameters are plain letters; a formula's carry its group.
        const std::string name = letter + (a.Group == 1 ? std::string() : std::to_string(a.Group));
        MakeLabel(client, name + "Label", letter + " =", 540, row.EditTop);

        TEdit* edit = Named(new TEdit(&client), name + "Edit");
        edit->setGeometry(559, row.EditTop, 40, 16);
        edit->setFrame(false);
        edit->setFont(editFont);
        edit->Tag = TagOf(a);
        edit->SetText(Workspace.Text(FieldOfParameter(a)));
        BindField(*edit);
        ParamEdits[a] = edit;

        TPaintBox32* meter = Named(new TPaintBox32(&client, kMeterWidth, kMeterHeight), name + "Meter");
        meter->move(604, row.MeterTop);
        meter->Tag = TagOf(a);
        meter->OnRescale = [this](TPaintBox32& sender) { PaintMeter(sender); };
        // Tab reaches the meter after its field, and the arrow keys move its
        // cursor; a click leaves the focus where it was.
        meter->setFocusPolicy(Qt::TabFocus);
        meter->ShowsFocus = true;
        // Home and End go to the meter's ends; Reset View has Home elsewhere.
        meter->OwnKeys = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        ParamMeters[a] = meter;
        CreatePlayButton(a, row.MeterTop);
    }
}

void TVantorel2D::CreateMenus() {
    menuBar()->setObjectName("MainMenu1");
    menuBar()->setFixedHeight(kMenuHeight);
    // "&" marks each caption's letter: Alt with it opens a menu, and the
    // letter alone chooses an item of the open menu.
    QMenu& file = AddMenu("&File");
    AddMenuItem(file, "&Manual...", [this] { ShowManual(); });
    file.addSeparator();
    AddMenuItem(file, "&New", [this] { NewDocument(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddMenuItem(file, "&Open...", [this] { Open(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    CreateRecentMenu(file);
    AddMenuItem(file, "&Save", [this] { Save(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddMenuItem(file, "Save &As...", [this] { SaveAs(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddMenuItem(file, "Save &Curves as PNG, SVG or PDF...", [this] { OnSaveImages(); });
    AddMenuItem(file, "Save A&nimation...", [this] { SaveAnimation(); });
    file.addSeparator();
    AddMenuItem(file, "E&xit", [this] { ExecuteQuit(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu& edit = AddMenu("&Edit");
    AddMenuItem(edit, "Cu&t", CutFocused, QKeySequence(Qt::CTRL | Qt::Key_X));
    AddMenuItem(edit, "&Copy", CopyFocused, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddMenuItem(edit, "&Paste", PasteFocused, QKeySequence(Qt::CTRL | Qt::Key_V));
    // The keys reach these items from the fields too: one history.
    AddMenuItem(edit, "&Undo", [this] { Undo(); }).setShortcuts(UndoKeys());
    AddMenuItem(edit, "&Redo", [this] { Redo(); }).setShortcuts(RedoKeys());
    edit.addSeparator();
    AddMenuItem(edit, "Copy P&icture", [this] { CopyPicture(); });

    QMenu& view = AddMenu("&View");
    AddMenuItem(view, "&Reset View", [this] { AsHistoryStep([this] { ResetView(); }); }, QKeySequence(Qt::Key_Home));
    AddZoomItems(view);
    AddAxisNumbersItem(view);
    AddDrawWhileTypingItem(view);
    AddShowItems(view);
    CreateAnimationMenu(view);
    CreateInterfaceSizeMenu(view);
    CreateHelpMenu();
}

void TVantorel2D::CreateHelpMenu() {
    QMenu& help = AddMenu("&Help");
    AddMenuItem(help, "&Manual", [this] { ShowManual(); }, QKeySequence(Qt::Key_F1));
    AddMenuItem(help, "&About Vantorel2D...", [this] { ShowAbout(); });
}

void TVantorel2D::ShowStartNote() { CurvesBox->SetNote(kStartNote); }

}  // namespace vantorel
