/*
 * Builds the manual window and keeps its layout when the user resizes it. The constructor sets up
 * the window, creates the controls at their start places and then fills in the label texts; the
 * guide's text goes into the memo as that is created. Resizing uses the same margins that gave the
 * start layout, so the memo and the Close button do not jump when the window first appears.
 * Closing destroys the window, and the guarded pointer in the reference turns null with it, so a
 * later request builds a fresh one.
 */
#include "viewer/Manual.h"

#include <QResizeEvent>
#include <QShortcut>

#include "common/Colors.h"
#include "platform/Fonts.h"
#include "viewer/ManualGuide.h"
#include "viewer/ManualTexts.h"

namespace vantorel {
namespace {

constexpr int kManualWidth = 457;
constexpr int kManualHeight = 528;

// The guide keeps these distances to the window's left, top, right and bottom edges.
constexpr int kGuideLeft = 8;
constexpr int kGuideTop = 160;
// Derived from the start layout, where the memo is 434 by 332: 457 - 8 - 434 leaves 15 at the
// right, and 528 - 160 - 332 leaves 36 below. CreateControls repeats 434 and 332, so a change must
// be made in both places.
constexpr int kGuideRightMargin = kManualWidth - kGuideLeft - 434;
constexpr int kGuideBottomMargin = kManualHeight - kGuideTop - 332;

// The Close button sits in the band under the guide, at its right end.
constexpr int kCloseWidth = 75;
constexpr int kCloseHeight = 25;
// Measured from the window's right edge to the button's left edge, not to its right one: 15 + 75 =
// 90. This lines the button's right end up with the guide's.
constexpr int kCloseRightMargin = kGuideRightMargin + kCloseWidth;
// Measured from the window's bottom edge to the button's top: 36 - 6 = 30. The button, 25 high,
// thus starts 6 below the guide and ends 5 above the edge.
constexpr int kCloseBottomMargin = kGuideBottomMargin - 6;

// These values hold red in the lowest byte and blue in the highest, the reverse of Qt's order, so
// they must pass through Color32Of before QColor takes them.
constexpr TColor kMaroon = 0x000080;
constexpr TColor kNavy = 0x800000;
constexpr TColor kGreen = 0x008000;
constexpr TColor kBlack = 0x000000;

QLabel* MakeLabel(QWidget& parent, const char* name, const QRect& place) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

// Changes a copy of the label's palette and sets it back, so the other colour roles stay.
// WindowText is the role a label draws its text in.
void SetLook(QLabel& label, const QFont& font, TColor color) {
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(Color32Of(color)));
    label.setPalette(palette);
}

}  // namespace

TManual::TManual(QWidget* owner) {
    setParent(owner, Qt::Window);
    // Closing deletes the window, not just hides it, so it must be created with new, and a pointer
    // kept to it must be able to notice its end.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Manual");
    SetCaption("Manual");
    resize(kManualWidth, kManualHeight);
    QPalette palette = ClientArea().palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    ClientArea().setPalette(palette);
    ClientArea().setFont(Font("MS Sans Serif", kSansFallback, 11, false));
    // The controls must exist before OnCreateManual, which writes to the labels unchecked, and
    // before the window is first shown, as resizeEvent uses the memo and the button unchecked too.
    CreateControls();
    OnCreateManual();
}

void TManual::CreateControls() {
    QWidget& client = ClientArea();
    titleLabel = MakeLabel(client, "titleLabel", {8, 8, 173, 22});
    SetLook(*titleLabel, Font("MS Sans Serif", kSansFallback, 19, true), kMaroon);
    VersionLabel = MakeLabel(client, "VersionLabel", {204, 15, 187, 15});
    SetLook(*VersionLabel, Font("Tahoma", kSansFallback, 13, true), kNavy);
    PurposeLabel = MakeLabel(client, "PurposeLabel", {8, 36, 294, 18});
    SetLook(*PurposeLabel, Font("Tahoma", kSansFallback, 15, true), kNavy);
    AuthorLabel = MakeLabel(client, "AuthorLabel", {8, 60, 215, 15});
    SetLook(*AuthorLabel, Font("MS Sans Serif", kSansFallback, 13, true), kGreen);
    AddressLabel = MakeLabel(client, "AddressLabel", {32, 78, 411, 39});
    SetLook(*AddressLabel, Font("MS Sans Serif", kSansFallback, 11, true), kBlack);
    AddressLabel->setWordWrap(true);
    AddressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No look of its own: this label takes the client area's 11 pixel font and its colours, unlike
    // the other labels.
    FreewareLabel = MakeLabel(client, "FreewareLabel", {12, 124, 176, 13});
    ManualLabel = MakeLabel(client, "ManualLabel", {8, 140, 68, 18});
    SetLook(*ManualLabel, Font("Tahoma", kSansFallback, 15, true), kBlack);

    Memo1 = new TMemo(&client);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(kGuideLeft, kGuideTop, 434, 332);
    // The guide lines its columns up with spaces, so it needs a fixed-pitch font, and wrapping is
    // off below so that its own line breaks stand.
    Memo1->setFont(Font("Courier New", kMonoFallback, 13, false));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->SetText(std::string(ManualGuide()));

    CloseButton = new TButton(&client, "Close");
    CloseButton->setObjectName("CloseButton");
    // At the start size this is 457 - 90 = 367 across and 528 - 30 = 498 down, the place
    // resizeEvent computes for the same size.
    CloseButton->setGeometry(kManualWidth - kCloseRightMargin, kManualHeight - kCloseBottomMargin, kCloseWidth,
                             kCloseHeight);
    CloseButton->OnClick = [this] { Close(); };
    // The shortcut belongs to the whole window, so Esc works also while the memo has the keyboard.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { Close(); });
}

void TManual::OnCreateManual() {
    titleLabel->setText(kProgramTitle);
    AuthorLabel->setText(kProgramAuthor);
    VersionLabel->setText(kProgramVersion);
    PurposeLabel->setText(kProgramPurpose);
    AddressLabel->setText(kProgramAddress);
    FreewareLabel->setText(kDistributionNotice);
    ManualLabel->setText(kManualHeading);
}

void TManual::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    const QSize size = event->size();
    // The left and top stay fixed and the size takes up the change. In a window of 600 by 700 the
    // guide becomes 577 by 504 and ends at 664, and the button moves to 510, 670, again 6 below
    // it.
    Memo1->setGeometry(kGuideLeft, kGuideTop, size.width() - kGuideLeft - kGuideRightMargin,
                       size.height() - kGuideTop - kGuideBottomMargin);
    CloseButton->move(size.width() - kCloseRightMargin, size.height() - kCloseBottomMargin);
}

void TManualReference::Show(QWidget& owner) {
    // The pointer can still be set while the window is closed and waits for its deletion, so being
    // visible is tested as well. In that case a new window takes over the pointer, and the old
    // one's deletion leaves it alone.
    if (Window && Window->isVisible()) return;
    // The owner holds the new window as its child, so the reference only watches it and must not
    // delete it.
    Window = new TManual(&owner);
    Window->show();
}

}  // namespace vantorel
