#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "model/FieldText.h"
#include "tests/viewer/WindowFixture.h"
#include "model/MeterScale.h"

namespace vantorel {
namespace {

constexpr TParamAddress kP{1, 1};
constexpr std::int32_t kMiddleColumn = 98;

std::string FieldText(double value) {
    std::string text;
    FormatCut(text, 7, value);
    return text;
}

class MeterKeys : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Activate();
    }

    TPaintBox32& Meter(TParamAddress a) { return Window->ParamMeter(a); }

    // Puts p's cursor at column, then gives its meter the keys.
    void FocusPAt(std::int32_t column) {
        Window->Workspace.SetParameter(kP, ColumnValue(column));
        Meter(kP).setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Meter(kP).hasFocus());
    }
};

// Each meter comes after its field in the Tab order.
TEST_F(MeterKeys, TabGoesFromAParametersFieldToItsMeter) {
    for (const TParamAddress a : kParametersInOrder) {
        Window->ParamEdit(a).setFocus(Qt::TabFocusReason);
        QTest::keyClick(&Window->ParamEdit(a), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &Meter(a)) << a.Group << ", " << a.Index;
    }
}

struct ArrowCase {
    const char* Name;
    Qt::Key Key;
    std::int32_t Steps;
};

class MeterArrowTest : public MeterKeys, public testing::WithParamInterface<ArrowCase> {};

// One column a key, as one step of a drag: the value, its text and the cursor.
TEST_P(MeterArrowTest, MovesTheCursorOneColumn) {
    FocusPAt(kMiddleColumn);
    QTest::keyClick(&Meter(kP), GetParam().Key);
    const std::int32_t column = kMiddleColumn + GetParam().Steps;
    EXPECT_EQ(Window->MeterPos(kP), column);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(column));
    EXPECT_EQ(Window->ParamEdit(kP).Text(), FieldText(ColumnValue(column)));
    EXPECT_EQ(Meter(kP).Buffer.Pixel(column, 3), 0xFF7F7F7Fu);
    // The column the cursor left behind.
    const std::int32_t left = GetParam().Steps > 0 ? kMiddleColumn : kMiddleColumn + 1;
    EXPECT_NE(Meter(kP).Buffer.Pixel(left, 3), 0xFF7F7F7Fu);
    EXPECT_TRUE(Meter(kP).hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Keys, MeterArrowTest,
                         testing::Values(ArrowCase{"Left", Qt::Key_Left, -1}, ArrowCase{"Right", Qt::Key_Right, 1},
                                         ArrowCase{"Down", Qt::Key_Down, -1}, ArrowCase{"Up", Qt::Key_Up, 1}),
                         [](const testing::TestParamInfo<ArrowCase>& testCase) { return testCase.param.Name; });

// At the ends the cursor stays, and so does the value, however far out.
TEST_F(MeterKeys, StopAtTheEndsOfTheMeter) {
    Window->Workspace.SetParameter(kP, 1000);
    Meter(kP).setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Meter(kP), Qt::Key_Right);
    EXPECT_EQ(Window->MeterPos(kP), 195);
    EXPECT_EQ(Window->ParamValue(kP), 1000);
    QTest::keyClick(&Meter(kP), Qt::Key_Left);
    EXPECT_EQ(Window->MeterPos(kP), 194);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(194));

    FocusPAt(1);
    QTest::keyClick(&Meter(kP), Qt::Key_Left);
    EXPECT_EQ(Window->MeterPos(kP), 1);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(1));
}

// PageUp and PageDown go a tenth of a range, Home and End to its ends; Home
// on a meter is no Reset View.
TEST_F(MeterKeys, PageHomeAndEndGoByATenthAndToTheEndsOfTheRange) {
    Draw("x^2+y^2-1-p");
    ASSERT_TRUE(Window->Workspace.SetRange(kP, TRangeTexts{"0", "10", ""}));
    Window->CurvesBox->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Window->CurvesBox, Qt::Key_Right);
    const TDomainRecord moved = Window->Workspace.Domain();
    FocusPAt(1);
    const struct {
        Qt::Key key;
        double value;
        std::int32_t column;
    } presses[] = {{Qt::Key_PageUp, 1, 20},   {Qt::Key_PageUp, 2, 40},    {Qt::Key_End, 10, 195},
                   {Qt::Key_PageUp, 10, 195}, {Qt::Key_PageDown, 9, 176}, {Qt::Key_Home, 0, 1}};
    for (const auto& press : presses) {
        QTest::keyClick(&Meter(kP), press.key);
        EXPECT_EQ(Window->ParamValue(kP), press.value) << press.key;
        EXPECT_EQ(Window->MeterPos(kP), press.column) << press.key;
        EXPECT_EQ(Window->ParamEdit(kP).Text(), FieldText(press.value)) << press.key;
    }
    EXPECT_EQ(Window->Workspace.Domain().MinCorner(), moved.MinCorner());
    EXPECT_TRUE(Meter(kP).hasFocus());
}

TEST_F(MeterKeys, HomeAndEndWithoutARangeGoToTheMetersEnds) {
    FocusPAt(kMiddleColumn);
    QTest::keyClick(&Meter(kP), Qt::Key_End);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(195));
    QTest::keyClick(&Meter(kP), Qt::Key_Home);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(1));
    QTest::keyClick(&Meter(kP), Qt::Key_PageUp);
    EXPECT_EQ(Window->MeterPos(kP), 20);
}

TEST_F(MeterKeys, TheTooltipNamesTheRangeARightClickSets) {
    EXPECT_NE(Meter(kP).toolTip().toStdString().find("Right-click to give it a range"), std::string::npos);
    ASSERT_TRUE(Window->Workspace.SetRange(kP, TRangeTexts{"0", "2pi", "pi/8"}));
    EXPECT_NE(Meter(kP).toolTip().toStdString().find("Range 0 to 2pi in steps of pi/8"), std::string::npos);
}

// After a Draw a key retraces the formulas that use the parameter, changes
// the document and is one step that Undo takes back.
TEST_F(MeterKeys, RetraceAsADragDoesAndUndoOneAtATime) {
    FocusPAt(kMiddleColumn);
    Draw("x^2+y^2-1-p");
    Unmodify();
    const auto before = Polylines(1);
    QTest::keyClick(&Meter(kP), Qt::Key_Right);
    QTest::keyClick(&Meter(kP), Qt::Key_Right);
    EXPECT_NE(Polylines(1), before);
    EXPECT_TRUE(Window->Workspace.Modified());
    Window->Undo();
    EXPECT_EQ(Window->MeterPos(kP), kMiddleColumn + 1);
    Window->Undo();
    EXPECT_EQ(Window->MeterPos(kP), kMiddleColumn);
    EXPECT_EQ(Polylines(1), before);
}

// A click on a meter sets no value and leaves the keys where they were.
TEST_F(MeterKeys, AClickNeitherMovesTheCursorNorTakesTheKeys) {
    Window->fEdit->setFocus(Qt::OtherFocusReason);
    const std::int32_t column = Window->MeterPos(kP);
    const double value = Window->ParamValue(kP);
    QTest::mouseClick(&Meter(kP), Qt::LeftButton, {}, QPoint(column < 100 ? 150 : 40, 8));
    EXPECT_TRUE(Window->fEdit->hasFocus());
    EXPECT_EQ(Window->MeterPos(kP), column);
    EXPECT_EQ(Window->ParamValue(kP), value);
}

// The meter with the keys shows a frame on screen, never in its pixels.
TEST_F(MeterKeys, TheFocusedMeterIsFramedOnScreenOnly) {
    const QImage unfocused = Meter(kP).grab().toImage();
    const QImage pixels = Meter(kP).Buffer.View().copy();
    Meter(kP).setFocus(Qt::TabFocusReason);
    EXPECT_NE(Meter(kP).grab().toImage(), unfocused);
    EXPECT_EQ(Meter(kP).Buffer.View(), pixels);
}

}  // namespace
}  // namespace vantorel
