#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <string>
#include <vector>

#include "platform/Edit.h"
#include "platform/PaintBox32.h"
#include "tests/viewer/WindowFixture.h"
#include "viewer/ParameterTags.h"

namespace vantorel {
namespace {

class Layout : public WindowFixture {
protected:
    // findChild searches the whole tree below the window and gives nullptr when no object has the
    // name, so callers must check the result before using it.
    QWidget* Control(const std::string& name) {
        return Window->findChild<QWidget*>(QString::fromStdString(name));
    }
};

TEST_F(Layout, WindowHasAFixedSizeAndItsCaption) {
    EXPECT_EQ(Window->objectName().toStdString(), "Vantorel2D");
    EXPECT_EQ(Window->Caption(), "Vantorel");
    EXPECT_EQ(Window->size(), QSize(825, 708));
    EXPECT_EQ(Window->minimumSize(), QSize(825, 708));
    EXPECT_EQ(Window->maximumSize(), QSize(825, 708));
    EXPECT_EQ(Window->ClientArea().size(), QSize(825, 685));
    EXPECT_EQ(Window->ClientArea().palette().color(QPalette::Window), QColor(0xFF, 0xE8, 0xB0));
}

struct PlacedControl {
    const char* Name;
    int Left;
    int Top;
    int Width;  // 0 where only the place is given
    int Height;
    const char* Text;  // nullptr for controls without a caption
};

// WithParamInterface adds only the parameter, because Layout already brings the testing::Test
// base; TestWithParam would bring a second one.
class PlacedControlTest : public Layout, public testing::WithParamInterface<PlacedControl> {};

TEST_P(PlacedControlTest, StandsAtItsPlaceWithItsText) {
    const PlacedControl& c = GetParam();
    QWidget* control = Control(c.Name);
    ASSERT_NE(control, nullptr) << c.Name;
    EXPECT_EQ(control->pos(), QPoint(c.Left, c.Top));
    if (c.Width > 0) {
        EXPECT_EQ(control->size(), QSize(c.Width, c.Height));
    }
    // Comparing a std::string with a null const char* is undefined, so cases without a caption
    // have to leave here.
    if (c.Text == nullptr) return;
    std::string text;
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text().toStdString();
    if (auto* edit = dynamic_cast<TEdit*>(control)) text = edit->Text();
    EXPECT_EQ(text, c.Text);
}

// The lambda turns Name into the test's suffix, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, PlacedControlTest,
    testing::Values(PlacedControl{"CurvesBox", 4, 4, 528, 528, nullptr},
                    PlacedControl{"Label1", 205, 536, 0, 0, "f(x,y,parameters) ="},
                    PlacedControl{"fEdit", 4, 552, 598, 101, nullptr},
                    PlacedControl{"DrawIt", 648, 500, 75, 28, "Draw It"},
                    PlacedControl{"Label6", 670, 576, 0, 0, "< x <"},
                    PlacedControl{"Label7", 673, 608, 0, 0, "< y <"},
                    PlacedControl{"xMinEdit", 607, 577, 58, 18, "-2"},
                    PlacedControl{"xMaxEdit", 708, 577, 58, 18, "2"},
                    PlacedControl{"yMinEdit", 607, 609, 58, 18, "-2"},
                    PlacedControl{"yMaxEdit", 708, 609, 58, 18, "2"},
                    PlacedControl{"InfoBar", 1, 659, 734, 25, nullptr},
                    PlacedControl{"Label2", 540, 0, 0, 0, "Parameters common to all functions"},
                    PlacedControl{"Label12", 540, 112, 0, 0, "Parameters for the first function"},
                    PlacedControl{"Label16", 540, 196, 0, 0, "Parameters for the second function"},
                    PlacedControl{"Label8", 540, 284, 0, 0, "Parameters for the third function"},
                    PlacedControl{"Label19", 540, 368, 0, 0, "Parameters for the fourth function"}),
    [](const testing::TestParamInfo<PlacedControl>& testCase) { return testCase.param.Name; });

// Where a line edit draws its cursor, which Qt keeps to its subclasses.
struct CursorPlace : QLineEdit {
    // The member pointer is named through CursorPlace, which satisfies the protected access, but
    // its type belongs to QLineEdit, so it applies to any line edit without a cast or a
    // CursorPlace object.
    static QRect Of(const QLineEdit& edit) { return (edit.*(&CursorPlace::cursorRect))(); }
};

// A field that shows its whole text scrolls nothing: the cursor at the end
// stands the text's width right of the cursor at the start.
bool ShowsItsWholeText(TEdit& edit, const std::string& text) {
    edit.SetText(text);
    edit.setCursorPosition(0);
    const int start = CursorPlace::Of(edit).center().x();
    edit.setCursorPosition(static_cast<int>(text.size()));
    const int end = CursorPlace::Of(edit).center().x();
    // Scrolling would shorten the distance: a text 42 pixels wide with its start at 5 must end at
    // 47, but a scroll of 6 puts the end at 41 and the difference at 36. The second condition
    // catches a cursor that lies beyond the visible contents.
    return end - start == edit.fontMetrics().horizontalAdvance(QString::fromStdString(text)) &&
           CursorPlace::Of(edit).right() <= edit.contentsRect().right();
}

TEST_F(Layout, DomainEditsShowSevenCharacterValuesWhole) {
    for (TEdit* edit : {Window->xMinEdit, Window->xMaxEdit, Window->yMinEdit, Window->yMaxEdit})
        for (const char* text : {"-1e10", "0.58920", "-1.8863", "-0.0000", "-3.1415"})
            EXPECT_TRUE(ShowsItsWholeText(*edit, text)) << edit->objectName().toStdString() << " " << text;
}

TEST_F(Layout, DomainEditsCarryTagsOneToFour) {
    EXPECT_EQ(Window->xMinEdit->Tag, 1);
    EXPECT_EQ(Window->xMaxEdit->Tag, 2);
    EXPECT_EQ(Window->yMinEdit->Tag, 3);
    EXPECT_EQ(Window->yMaxEdit->Tag, 4);
}

struct ParameterRow {
    const char* Name;
    // Sixteen times the parameter's group plus its index within the group: u3 is 3 * 16 + 2 = 50.
    std::int32_t Tag;
    int EditTop;
    // Kept apart from EditTop because some meters stand one or two pixels higher, as v3 at 258
    // beside an edit at 259.
    int MeterTop;
    const char* LabelText;
};

class ParameterRowTest : public Layout, public testing::WithParamInterface<ParameterRow> {};

TEST_P(ParameterRowTest, HasItsLabelEditAndMeterWithTheTag) {
    const ParameterRow& row = GetParam();
    const std::string name = row.Name;
    const auto* label = qobject_cast<QLabel*>(Control(name + "Label"));
    auto* edit = dynamic_cast<TEdit*>(Control(name + "Edit"));
    auto* meter = dynamic_cast<TPaintBox32*>(Control(name + "Meter"));
    ASSERT_TRUE(label && edit && meter) << name;
    EXPECT_EQ(label->text().toStdString(), row.LabelText);
    EXPECT_EQ(label->pos(), QPoint(540, row.EditTop));
    EXPECT_EQ(edit->geometry(), QRect(559, row.EditTop, 40, 16));
    EXPECT_EQ(meter->geometry(), QRect(604, row.MeterTop, 196, 16));
    EXPECT_EQ(edit->Tag, row.Tag);
    EXPECT_EQ(meter->Tag, row.Tag);
    EXPECT_FALSE(edit->hasFrame());
    // Decoding the tag has to lead back to these very objects, so the addresses are compared and
    // not the contents.
    const TParamAddress a = AddressOfTag(row.Tag);
    EXPECT_EQ(&Window->ParamEdit(a), edit);
    EXPECT_EQ(&Window->ParamMeter(a), meter);
}

// The step from tag 20 to 33 is the change from group 1, with p to s, to group 2. Groups 2 to 5
// each hold a t, u and v, so the object names need the group's digit to tell them apart, while the
// labels show the letter alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParameterRowTest,
    testing::Values(ParameterRow{"p", 17, 18, 18, "p ="}, ParameterRow{"q", 18, 42, 42, "q ="},
                    ParameterRow{"r", 19, 65, 65, "r ="}, ParameterRow{"s", 20, 86, 86, "s ="},
                    ParameterRow{"t2", 33, 130, 130, "t ="}, ParameterRow{"u2", 34, 153, 153, "u ="},
                    ParameterRow{"v2", 35, 174, 174, "v ="}, ParameterRow{"t3", 49, 214, 214, "t ="},
                    ParameterRow{"u3", 50, 237, 237, "u ="}, ParameterRow{"v3", 51, 259, 258, "v ="},
                    ParameterRow{"t4", 65, 304, 302, "t ="}, ParameterRow{"u4", 66, 325, 325, "u ="},
                    ParameterRow{"v4", 67, 348, 346, "v ="}, ParameterRow{"t5", 81, 388, 386, "t ="},
                    ParameterRow{"u5", 82, 411, 409, "u ="}, ParameterRow{"v5", 83, 433, 432, "v ="}),
    [](const testing::TestParamInfo<ParameterRow>& testCase) { return testCase.param.Name; });

// The menu's items as "caption shortcut", separators as "-".
std::vector<std::string> Items(QMenuBar& bar, const std::string& title) {
    std::vector<std::string> items;
    for (QAction* menu : bar.actions()) {
        // An unknown title matches nothing and gives an empty list, which then fails the
        // comparison.
        if (menu->text().toStdString() != "&" + title) continue;
        // The space before the shortcut is added even when there is none, so such an item ends in
        // a blank, as "&Manual... " does.
        for (QAction* item : menu->menu()->actions())
            items.push_back(item->isSeparator() ? "-"
                                                : (item->text() + " " + item->shortcut().toString()).toStdString());
    }
    return items;
}

TEST_F(Layout, MenusHoldTheFileAndEditCommands) {
    QMenuBar& bar = *Window->menuBar();
    EXPECT_EQ(bar.objectName().toStdString(), "MainMenu1");
    EXPECT_EQ(Items(bar, "File"),
              (std::vector<std::string>{"&Manual... ", "-", "&New Ctrl+N", "&Open... Ctrl+O", "Open &Recent ", "&Save Ctrl+S",
                                        "Save &As... Ctrl+Shift+S", "Save &Curves as PNG, SVG or PDF... ",
                                        "Save A&nimation... ", "-", "E&xit Ctrl+Q"}));
    EXPECT_EQ(Items(bar, "Edit"), (std::vector<std::string>{"Cu&t Ctrl+X", "&Copy Ctrl+C", "&Paste Ctrl+V",
                                                            "&Undo Ctrl+Z", "&Redo Ctrl+Shift+Z", "-",
                                                            "Copy P&icture "}));
    EXPECT_EQ(Items(bar, "View"),
              (std::vector<std::string>{"&Reset View Home", "Zoom to &Fit ", "&Standard View ",
                                        "&Equal Scales (1:1) ", "Axis Numbers and Grid ", "Draw While &Typing ", "-",
                                        "Show Formula &1 Ctrl+1",
                                        "Show Formula &2 Ctrl+2", "Show Formula &3 Ctrl+3", "Show Formula &4 Ctrl+4",
                                        "-", "&Animation ", "&Interface Size "}));
    EXPECT_EQ(Items(bar, "Help"), (std::vector<std::string>{"&Manual F1", "&About Vantorel2D... "}));
}

TEST_F(Layout, DocumentDialogsAreSetUpForVtlFiles) {
    for (const TFileDialogOptions* options : {&Window->OpenDialog1, &Window->SaveDialog1}) {
        EXPECT_EQ(options->DefaultExt, ".vtl");
        EXPECT_EQ(options->Filter, "Vantorel2P  (*.vtl)|*.vtl");
        EXPECT_TRUE(options->HideReadOnly);
        EXPECT_TRUE(options->NoChangeDir);
        EXPECT_TRUE(options->Resizable);
    }
}

}  // namespace
}  // namespace vantorel
