#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/FieldText.h"
#include "tests/viewer/WindowFixture.h"
#include "model/MeterScale.h"
#include "viewer/ParameterTags.h"
#include "viewer/ProgramBody.h"

namespace vantorel {
namespace {

class StartState : public WindowFixture {};

TEST_F(StartState, ShowsTheDefaultFormulasAndDomain) {
    EXPECT_EQ(Window->fEdit->Text(),
              "(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2;\n"
              " x^2-y^2-sx+ry;\n"
              "r cos(x+y)- sin(2 t x);\n"
              "q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4");
    EXPECT_EQ(Window->xMinEdit->Text(), "-2");
    EXPECT_EQ(Window->xMaxEdit->Text(), "2");
    EXPECT_EQ(Window->yMinEdit->Text(), "-2");
    EXPECT_EQ(Window->yMaxEdit->Text(), "2");
    EXPECT_EQ(Window->InfoBar->Text(), "");
}

TEST_F(StartState, ShowsSixteenRandomValuesCutToSevenCharacters) {
    std::set<std::string> texts;
    for (const TParamAddress a : kParametersInOrder) {
        const double value = Window->ParamValue(a);
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
        std::string shown;
        FormatCut(shown, 7, value);
        const std::string text = Window->ParamEdit(a).Text();
        EXPECT_EQ(text, shown) << "tag " << TagOf(a);
        EXPECT_EQ(text.size(), 7u);
        EXPECT_EQ(text.substr(0, 2), "0.");
        EXPECT_EQ(Window->MeterPos(a), MeterColumn(value));
        texts.insert(text);
    }
    // Sixteen draws of 53 random bits that share a seven-character text are
    // as good as impossible.
    EXPECT_GT(texts.size(), 12u);
}

// The number of parameters whose start values differ between two windows
// whose generators are given.
int DifferingStartValues(std::mt19937_64 firstRandom, std::mt19937_64 secondRandom) {
    TScriptedDesktop firstDesktop;
    TScriptedDesktop secondDesktop;
    TVantorel2D first(firstDesktop, firstRandom);
    TVantorel2D second(secondDesktop, secondRandom);
    first.show();
    second.show();
    int differing = 0;
    for (const TParamAddress a : kParametersInOrder)
        if (second.ParamValue(a) != first.ParamValue(a)) ++differing;
    return differing;
}

// The program seeds each run's generator from the clock.
TEST(StartValues, TwoStartsShowDifferentValues) {
    EXPECT_EQ(DifferingStartValues(ClockSeededRandom(), ClockSeededRandom()), 16);
}

TEST(StartValues, AreTheGeneratorsDraws) {
    EXPECT_EQ(DifferingStartValues(std::mt19937_64(7), std::mt19937_64(7)), 0);
    EXPECT_EQ(DifferingStartValues(std::mt19937_64(7), std::mt19937_64(8)), 16);
}

TEST_F(StartState, NothingIsDrawnOrReadYet) {
    for (int y = 0; y < Panel().Height(); ++y)
        for (int x = 0; x < Panel().Width(); ++x) ASSERT_EQ(Panel().Pixel(x, y), 0xFFFFFFFFu) << x << ", " << y;
    EXPECT_EQ(Window->FunctionCount(), -1);
    EXPECT_FALSE(Window->Workspace.Drawn());
    // Nothing changed yet: quitting now asks nothing.
    EXPECT_FALSE(Window->Workspace.Modified());
    for (std::int32_t k = 1; k <= 4; ++k) EXPECT_EQ(Window->Workspace.Curve(k).Last, -1);
    EXPECT_EQ(Desktop.Beeps, 0);
}

// Meters: cream, a guide line in the group's colour on rows 6 and 7, and a
// grey cursor two columns wide on rows 2..12 at the value's column.
TEST_F(StartState, MetersShowTheirValues) {
    const std::vector<TColor32> guide{0xFF404040, 0xFFDD00FF, 0xFFFF0000, 0xFF0000FF, 0xFF00AF00};
    for (const TParamAddress a : kParametersInOrder) {
        const TBitmap32& meter = Window->ParamMeter(a).Buffer;
        const std::int32_t cursor = Window->MeterPos(a);
        SCOPED_TRACE("tag " + std::to_string(TagOf(a)));
        for (int x = 0; x < 196; ++x) {
            const bool onCursor = x == cursor || x == cursor + 1;
            for (int y = 0; y < 16; ++y) {
                TColor32 expected = 0xFFFFE8B0;
                if (y == 6 || y == 7) expected = guide[a.Group - 1];
                if (onCursor && y >= 2 && y <= 12) expected = 0xFF7F7F7F;
                ASSERT_EQ(meter.Pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

// The relative luminance of a colour, for the contrast ratio of two.
double Luminance(QColor color) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double Contrast(QColor a, QColor b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The guide line of p, q, r and s stands out from the meter and from the
// window around it as a drawn line must (a contrast of at least 3 to 1).
TEST_F(StartState, CommonMeterLinesShowOnTheWindow) {
    const QColor window = Window->ClientArea().palette().color(QPalette::Window);
    for (std::int32_t i = 1; i <= 4; ++i) {
        const TBitmap32& meter = Window->ParamMeter({1, i}).Buffer;
        const std::int32_t x = Window->MeterPos({1, i}) < 98 ? 180 : 10;
        const QColor line = QColor::fromRgb(meter.Pixel(x, 6));
        EXPECT_GE(Contrast(line, QColor::fromRgb(meter.Pixel(x, 0))), 3.0) << i;
        EXPECT_GE(Contrast(line, window), 3.0) << i;
    }
}

TEST_F(StartState, ExitClosesTheWindow) {
    QAction* exit = nullptr;
    for (QAction* menu : Window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == "E&xit") exit = item;
    ASSERT_NE(exit, nullptr);
    int closed = 0;
    Window->OnClosed = [&] { ++closed; };
    // Every run starts modified, so closing asks the save question first.
    Desktop.AnswerConfirm(TModalResult::No);
    exit->trigger();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Window->isVisible());
}

struct MeterColumnCase {
    double Value;
    std::int32_t Column;
};

class MeterColumnTest : public testing::TestWithParam<MeterColumnCase> {};

TEST_P(MeterColumnTest, MapsTheValueOntoTheMeter) {
    EXPECT_EQ(MeterColumn(GetParam().Value), GetParam().Column) << GetParam().Value;
}

INSTANTIATE_TEST_SUITE_P(Values, MeterColumnTest,
                         testing::Values(MeterColumnCase{0, 98}, MeterColumnCase{-0.5, 69}, MeterColumnCase{10, 191},
                                         MeterColumnCase{100, 195}, MeterColumnCase{1000, 195},
                                         MeterColumnCase{-1000, 1}, MeterColumnCase{0.015868, 99}));

}  // namespace
}  // namespace vantorel
