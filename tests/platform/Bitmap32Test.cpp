/*
 * Draws lines into small bitmaps and compares the set of changed pixels with the expected one, so
 * that stray pixels fail a test as surely as absent ones. The groups cover line stepping and
 * clipping, opaque and blended pens, clearing, the opaque view, and bitmaps that hold several
 * device pixels per logical one. Lines are always drawn by setting the mode and pen, then MoveTo,
 * then LineTo, which leaves out its end point.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include <QRect>

#include "common/Points.h"
#include "platform/Bitmap32.h"

namespace vantorel {
namespace {

constexpr TColor32 kWhite = 0xFFFFFFFF;
// Its alpha is 0: opaque mode must store it unchanged, while blend mode must leave the background
// as it was.
constexpr TColor32 kGrey = 0x00CCCCCC;

using Pixels = std::set<std::pair<int, int>>;

// Every pixel that differs from the white background.
Pixels ChangedPixels(const TBitmap32& bitmap) {
    // All 32 bits are compared, so a pixel that differs from white in its alpha alone counts as
    // changed too. Lines drawn in opaque white would go unnoticed.
    Pixels changed;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != kWhite) changed.insert({x, y});
    return changed;
}

struct LineCase {
    const char* Name;
    TPoint From;
    TPoint To;
    Pixels Expected;
};

// Coordinates may lie far outside the 8 x 6 buffer; Expected then lists just the pixels that
// remain inside.
class LineToTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, SetsEveryPixelButTheEndOneInsideTheBuffer) {
    const LineCase& c = GetParam();
    TBitmap32 bitmap(8, 6);
    bitmap.Clear(kWhite);
    bitmap.DrawMode = TDrawMode::Opaque;
    bitmap.PenColor = kGrey;
    bitmap.MoveTo(c.From.X, c.From.Y);
    bitmap.LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(ChangedPixels(bitmap), c.Expected);
}

// The end point is left out, so a line of a single point sets nothing, and a line has to end at x
// = 8 to fill a row of width 8. Steep runs through x = 1, 1.25, 1.5 and 1.75 in rows 0 to 3, and
// the half goes up, giving 1, 1, 2, 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineToTest,
    testing::Values(
        LineCase{"Rightwards", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        LineCase{"Leftwards", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        LineCase{"Downwards", {3, 0}, {3, 3}, {{3, 0}, {3, 1}, {3, 2}}},
        LineCase{"Diagonal", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"Steep", {1, 0}, {2, 4}, {{1, 0}, {1, 1}, {2, 2}, {2, 3}}},
        LineCase{"ClippedAtTheLeft", {-3, 1}, {3, 1}, {{0, 1}, {1, 1}, {2, 1}}},
        LineCase{"ThroughTheWholeHeight", {2, -50}, {2, 100}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        LineCase{"EndingAtTheEdge", {0, 5}, {8, 5}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        LineCase{"ColumnOutside", {8, 0}, {8, 6}, {}},
        LineCase{"RowAbove", {0, -1}, {8, -1}, {}},
        LineCase{"FarOutside", {-2000000000, 3}, {-1000000000, 3}, {}},
        LineCase{"SinglePoint", {2, 2}, {2, 2}, {}}),
    [](const testing::TestParamInfo<LineCase>& testCase) { return testCase.param.Name; });

// The corner (3, 0) is left out by the first line and set as the start of the second, so joined
// lines draw it once. The last end, (3, 3), stays white.
TEST(LineTo, StartsWhereTheLastLineEnded) {
    TBitmap32 bitmap(8, 6);
    bitmap.DrawMode = TDrawMode::Opaque;
    bitmap.PenColor = kGrey;
    bitmap.MoveTo(0, 0);
    bitmap.LineTo(3, 0);
    bitmap.LineTo(3, 3);
    EXPECT_EQ(ChangedPixels(bitmap), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
}

struct PenCase {
    const char* Name;
    TDrawMode Mode;
    TColor32 Pen;
    TColor32 Expected;  // over opaque white
};

class PenTest : public testing::TestWithParam<PenCase> {};

TEST_P(PenTest, WritesOrBlendsThePenColour) {
    const PenCase& c = GetParam();
    TBitmap32 bitmap(4, 4);
    bitmap.Clear(kWhite);
    bitmap.DrawMode = c.Mode;
    bitmap.PenColor = c.Pen;
    bitmap.MoveTo(0, 1);
    // Ending at x = 4, one past the last column, makes the line cover the whole row.
    bitmap.LineTo(4, 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Pixel(x, 1), c.Expected) << "x " << x;
    EXPECT_EQ(bitmap.Pixel(0, 0), kWhite);
}

// The half pen is black with alpha 128, so white keeps 127 parts of 255: each channel becomes 7F.
// The result is opaque although the pen is not.
INSTANTIATE_TEST_SUITE_P(
    Modes, PenTest,
    testing::Values(PenCase{"OpaqueKeepsAlphaZero", TDrawMode::Opaque, kGrey, kGrey},
                    PenCase{"OpaqueOpaquePen", TDrawMode::Opaque, 0xFF102030, 0xFF102030},
                    PenCase{"BlendTransparentPen", TDrawMode::Blend, kGrey, kWhite},
                    PenCase{"BlendOpaquePen", TDrawMode::Blend, 0xFF102030, 0xFF102030},
                    PenCase{"BlendHalfPen", TDrawMode::Blend, 0x80000000, 0xFF7F7F7F}),
    [](const testing::TestParamInfo<PenCase>& testCase) { return testCase.param.Name; });

// The first check runs before any Clear, so the white must come from the constructor. Clear then
// has to store its colour with the alpha unchanged.
TEST(Bitmap32, StartsOpaqueWhiteAndClearsToAnyColour) {
    TBitmap32 bitmap(3, 2);
    EXPECT_TRUE(ChangedPixels(bitmap).empty());
    bitmap.Clear(0x12345678);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap.Pixel(x, y), 0x12345678u);
}

// The view replaces the alpha with FF and leaves the colour as it is: half-transparent red becomes
// full red, not a blend with white.
TEST(Bitmap32, ViewShowsEveryPixelOpaque) {
    TBitmap32 bitmap(3, 2);
    bitmap.SetPixel(1, 0, kGrey);
    bitmap.SetPixel(2, 1, 0x80FF0000);
    const QImage view = bitmap.View();
    EXPECT_EQ(view.pixel(1, 0), 0xFFCCCCCCu);
    EXPECT_EQ(view.pixel(2, 1), 0xFFFF0000u);
    EXPECT_EQ(view.pixel(0, 0), kWhite);
}

struct RatioCase {
    const char* Name;
    double Ratio;
    QSize DeviceSize;
    // The device pixels of the logical line from (1, 2) to (5, 2), and of
    // the logical column 7 from top to bottom.
    QRect Row;
    // The last column is listed because rounding must not leave a gap at the buffer's right and
    // bottom edges.
    QRect LastColumn;
};

// Every device pixel inside rect.
Pixels PixelsIn(const QRect& rect) {
    // The right and bottom of a QRect are its last pixels, not one past them, hence the <= in both
    // loops.
    Pixels pixels;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) pixels.insert({x, y});
    return pixels;
}

class RatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(RatioTest, HoldsDevicePixelsAndDrawsTheLogicalOnesUnderThePen) {
    const RatioCase& c = GetParam();
    TBitmap32 bitmap(8, 6, c.Ratio);
    EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), c.DeviceSize);
    EXPECT_EQ(bitmap.View().size(), c.DeviceSize);
    EXPECT_EQ(bitmap.View().devicePixelRatio(), c.Ratio);
    bitmap.DrawMode = TDrawMode::Opaque;
    bitmap.PenColor = kGrey;
    bitmap.MoveTo(1, 2);
    bitmap.LineTo(5, 2);
    EXPECT_EQ(ChangedPixels(bitmap), PixelsIn(c.Row));
    // Wipes out the first line, so that the next comparison sees the column alone. The mode and
    // pen stay set.
    bitmap.Clear(kWhite);
    // Starting one above the bitmap and ending one past its last logical row makes the line run
    // through the full height.
    bitmap.MoveTo(7, -1);
    bitmap.LineTo(7, 6);
    EXPECT_EQ(ChangedPixels(bitmap), PixelsIn(c.LastColumn));
}

// At ratio 1.5 the row from x = 1 to 5 reaches from 1.5 to 7.5, rounded down to device pixels 1 to
// 6, and its height from 3 to 4.5 gives row 3 alone. Column 7 reaches from 10.5 to 12, so it takes
// pixels 10 and 11.
INSTANTIATE_TEST_SUITE_P(
    Ratios, RatioTest,
    testing::Values(RatioCase{"One", 1.0, {8, 6}, {1, 2, 4, 1}, {7, 0, 1, 6}},
                    RatioCase{"Two", 2.0, {16, 12}, {2, 4, 8, 2}, {14, 0, 2, 12}},
                    RatioCase{"OneAndAHalf", 1.5, {12, 9}, {1, 3, 6, 1}, {10, 0, 2, 9}},
                    // 8.8 x 6.6 device pixels: the last logical ones reach the buffer's edges.
                    RatioCase{"OnePointOne", 1.1, {9, 7}, {1, 2, 4, 1}, {7, 0, 2, 7}}),
    [](const testing::TestParamInfo<RatioCase>& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace vantorel
