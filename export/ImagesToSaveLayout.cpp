#include <QFont>
#include <QShortcut>

#include "export/ImagesToSave.h"
#include "platform/UserSettings.h"

namespace vantorel {
namespace {

constexpr int kClientWidth = 569;
constexpr int kClientHeight = 199;
constexpr int kCheckItemHeight = 20;

// The faces the dialog names are seldom installed on Linux; Liberation Sans
// shares the widths of the first.
constexpr const char* kSansFallback = "Liberation Sans";

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed geometry whatever
// the screen's resolution. Qt tries the families in the order given.
QFont Font(const char* family, int pixels, bool bold) {
    QFont font;
    font.setFamilies({QString(family), QString(kSansFallback)});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget& parent, const char* name, const char* text, const QRect& place, int pixels) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(Font("Sans", pixels, true));
    return label;
}

// Returns the control under its own type, so that a member can be created, named and placed in one
// expression.
template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

}  // namespace

void TImagesToSave::CreateControls() {
    setObjectName("ImagesToSave");
    SetCaption("Configure saving curves");
    setFixedSize(kClientWidth, kClientHeight);
    QWidget& client = ClientArea();
    QPalette palette = client.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    client.setPalette(palette);
    client.setFont(Font("MS Sans Serif", 11, false));

    ShowLabel = MakeLabel(client, "Label2", "Select things to show in saved page:", {140, 4, 270, 15}, 13);
    TitleLabel = MakeLabel(client, "Label5", "Title:", {16, 24, 35, 14}, 12);
    TitleEdit = Placed(new TEdit(&client), "TitleEdit", {36, 40, 526, 23});
    SubTextLabel = MakeLabel(client, "Label4", "Text to appear under the curves:", {8, 76, 224, 14}, 12);
    CheckTexts = Placed(new TCheckListBox(&client, {"The input", "This text:"}, kCheckItemHeight), "CheckTexts",
                        {8, 92, 130, 48});
    CheckTexts->SetChecked(0, true);
    CheckTexts->OnItemClick = [this](std::int32_t index) { TextsItemClick(index); };
    SubTextEdit = Placed(new TEdit(&client), "SubTextEdit", {138, 117, 420, 23});
    OKButton = Placed(new TButton(&client, "OK"), "OKButton", {128, 157, 79, 28});
    OKButton->OnClick = [this] { ClickOK(); };
    CancelButton = Placed(new TButton(&client, "Cancel"), "CancelButton", {336, 160, 75, 25});
    CancelButton->OnClick = [this] { Cancelled(); };
    // Enter is OK, wherever the focus is, and Esc closes the window.
    SetDefaultButton(OKButton);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, [this] { Close(); });
    TransparentCheck = Placed(new QCheckBox("Transparent background", &client), "TransparentCheck", {420, 163, 145, 20});
    TransparentCheck->setChecked(TransparentBackgroundChosen());
    connect(TransparentCheck, &QCheckBox::toggled, [](bool checked) { ChooseTransparentBackground(checked); });
    AxisNumbersCheck = Placed(new QCheckBox("Axis Numbers and Grid", &client), "AxisNumbersCheck", {420, 143, 145, 20});
}

}  // namespace vantorel
