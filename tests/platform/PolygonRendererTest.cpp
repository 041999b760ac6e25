#include <gtest/gtest.h>

#include <vector>

#include "platform/PolygonRenderer.h"
#include "platform/PolylineOutline.h"

namespace vantorel {
namespace {

constexpr TColor32 kWhite = 0xFFFFFFFF;
constexpr TColor32 kRed = 0xFFFF0000;

int GreenOf32(TColor32 pixel) { return (pixel >> 8) & 0xFF; }

// A polyline stroked one pixel wide and filled in red on white.
TBitmap32 Stroke(const std::vector<TFloatPoint>& polyline) {
    TBitmap32 bitmap(32, 32);
    bitmap.Clear(kWhite);
    {
        TPolygonRenderer32 renderer(bitmap);
        renderer.Color = kRed;
        renderer.PolygonFS(PolylineOutline(polyline, 1.0f, 4.0f));
    }
    return bitmap;
}

TEST(PolygonRenderer, FillsAPixelRowThatTheStrokeCoversInFull) {
    // Centred on row 10, the stroke covers exactly pixels 4..19 of it.
    const TBitmap32 bitmap = Stroke({{4, 10.5f}, {20, 10.5f}});
    for (int x = 4; x < 20; ++x) {
        EXPECT_EQ(bitmap.Pixel(x, 10), kRed) << "x " << x;
        EXPECT_EQ(bitmap.Pixel(x, 9), kWhite) << "x " << x;
        EXPECT_EQ(bitmap.Pixel(x, 11), kWhite) << "x " << x;
    }
    EXPECT_EQ(bitmap.Pixel(3, 10), kWhite);
    EXPECT_EQ(bitmap.Pixel(20, 10), kWhite);
}

TEST(PolygonRenderer, BlendsEdgesByCoverage) {
    // On the border between rows 9 and 10 the stroke covers half of each.
    const TBitmap32 bitmap = Stroke({{4, 10.0f}, {20, 10.0f}});
    for (const int row : {9, 10}) {
        const TColor32 pixel = bitmap.Pixel(12, row);
        EXPECT_EQ(pixel >> 16 & 0xFF, 0xFFu) << "row " << row;
        EXPECT_GT(GreenOf32(pixel), 100) << "row " << row;
        EXPECT_LT(GreenOf32(pixel), 156) << "row " << row;
    }
}

TEST(PolygonRenderer, SlantedStrokeHasPartlyCoveredPixels) {
    const TBitmap32 bitmap = Stroke({{2, 2}, {28, 15}});
    int partial = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int green = GreenOf32(bitmap.Pixel(x, y));
            if (green > 0 && green < 255) ++partial;
        }
    EXPECT_GT(partial, 20);
}

TEST(PolygonRenderer, FillsByTheNonZeroRule) {
    // A five-pointed star drawn in one stroke: its centre is wound twice,
    // which the even-odd rule would leave empty.
    TBitmap32 bitmap(32, 32);
    {
        TPolygonRenderer32 renderer(bitmap);
        renderer.Color = kRed;
        const std::vector<TFloatPoint> star{{16, 1}, {25, 29}, {1, 11}, {31, 11}, {7, 29}};
        renderer.PolygonFS(star);
    }
    EXPECT_EQ(bitmap.Pixel(16, 16), kRed);
    EXPECT_EQ(bitmap.Pixel(1, 1), kWhite);
}

// A stroke along logical row 10, from x 4 to 20, on a bitmap of twice as
// many device pixels.
TEST(PolygonRenderer, CoversTwoDeviceRowsAtRatioTwo) {
    TBitmap32 bitmap(32, 32, 2.0);
    bitmap.Clear(kWhite);
    {
        TPolygonRenderer32 renderer(bitmap);
        renderer.Color = kRed;
        const std::vector<TFloatPoint> polyline{{4, 10.5f}, {20, 10.5f}};
        renderer.PolygonFS(PolylineOutline(polyline, 1.0f, 4.0f));
    }
    for (int x = 8; x < 40; ++x) {
        EXPECT_EQ(bitmap.Pixel(x, 20), kRed) << "x " << x;
        EXPECT_EQ(bitmap.Pixel(x, 21), kRed) << "x " << x;
        EXPECT_EQ(bitmap.Pixel(x, 19), kWhite) << "x " << x;
        EXPECT_EQ(bitmap.Pixel(x, 22), kWhite) << "x " << x;
    }
    EXPECT_EQ(bitmap.Pixel(7, 20), kWhite);
    EXPECT_EQ(bitmap.Pixel(40, 20), kWhite);
}

}  // namespace
}  // namespace vantorel
