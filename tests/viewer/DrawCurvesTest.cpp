#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/PolygonRenderer.h"
#include "platform/PolylineOutline.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"
#include "model/FunctionColors.h"

namespace vantorel {
namespace {

constexpr TColor32 kWhite = 0xFFFFFFFF;
constexpr TColor32 kAxes = 0x00CCCCCC;

// The window's panel painted from a drawing whose store is filled by hand,
// over the domain -2 < x < 2, -2 < y < 2.
class DrawCurvesTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The picture without the grid and numbers, which have tests of their own.
        Window->AxisNumbersItem->setChecked(false);
        TDomainRecord& domain = Drawing.Domain;
        domain.MinCorner = {-2, -2};
        domain.MaxCorner = {2, 2};
        domain.SetBasicData();
        domain.AxesPoint = {0, 0};
        // A panel painted anew for other device pixels shows this drawing.
        Window->CurvesBox->OnRescale = [this](TPaintBox32&) { Paint(); };
    }

    // Paints the drawing as the window paints its own, each formula's
    // curve at the version its changes gave it.
    void Paint() {
        Window->Painter.Paint(Window->CurvesBox->Buffer, Drawing,
                              [this](std::int32_t k) { return Versions[static_cast<std::size_t>(k - 1)]; }, false);
    }

    // Formulas 1..count, each accepted, whose curves the test puts in the store.
    void SetFunctionCount(std::int32_t count) {
        std::string text;
        for (std::int32_t k = 1; k <= count; ++k) text += "x;";
        Drawing.Formulas.GetFunctions(text);
    }

    // Formula k's polylines, for a change that the next Paint shows.
    WireArray& Changed(std::int32_t k) {
        ++Versions[static_cast<std::size_t>(k - 1)];
        return Drawing.Store.Curve(k);
    }

    // Appends one polyline of panel points to formula k.
    void AddWire(std::int32_t k, const std::vector<TFloatPoint>& points) {
        WireArray& curve = Changed(k);
        if (++curve.Last == static_cast<std::int32_t>(curve.Wires.size())) curve.Wires.emplace_back();
        Wire& wire = curve.Wires[curve.Last];
        if (wire.Points.size() < points.size()) wire.Points.resize(points.size());
        for (const TFloatPoint& point : points) wire.Points[++wire.Last] = point;
    }

    TDrawing Drawing;
    std::array<std::uint64_t, kMaxFormulas> Versions{};

    int Count(TColor32 colour) const {
        int count = 0;
        for (const TColor32 pixel : PixelsOf(Panel())) count += pixel == colour;
        return count;
    }
};

struct AxesCase {
    const char* Name;
    DomainPoint AxesPoint;
    TPoint AxesPixel;
    bool Column;  // the vertical axis lies in the panel
    bool Row;
};

class AxesTest : public DrawCurvesTest, public testing::WithParamInterface<AxesCase> {};

TEST_P(AxesTest, AreDrawnGreyThroughTheAxesPixelWhereTheyFall) {
    const AxesCase& c = GetParam();
    SetFunctionCount(0);
    Drawing.Domain.AxesPoint = c.AxesPoint;
    Paint();
    EXPECT_EQ(Drawing.Domain.FromDomainToPanel(c.AxesPoint), c.AxesPixel);
    for (int y = 0; y < kPanelSize; ++y)
        for (int x = 0; x < kPanelSize; ++x) {
            const bool onAxis = (c.Column && x == c.AxesPixel.X) || (c.Row && y == c.AxesPixel.Y);
            ASSERT_EQ(Panel().Pixel(x, y), onAxis ? kAxes : kWhite) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Places, AxesTest,
                         testing::Values(AxesCase{"Origin", {0, 0}, {264, 264}, true, true},
                                         AxesCase{"Corner", {-2, -2}, {0, 528}, true, false},
                                         AxesCase{"VerticalOutside", {10, 1}, {1584, 132}, false, true},
                                         AxesCase{"BothOutside", {-3, 2.5}, {-132, -66}, false, false}),
                         [](const testing::TestParamInfo<AxesCase>& testCase) { return testCase.param.Name; });

class CurveColourTest : public DrawCurvesTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(CurveColourTest, EachFormulaIsFilledInItsColour) {
    const std::int32_t k = GetParam();
    SetFunctionCount(4);
    // Centred on pixel row 100, one pixel wide: row 100 is covered in full.
    AddWire(k, {{10, 100.5f}, {30, 100.5f}, {50, 100.5f}});
    Paint();
    for (int x = 10; x < 50; ++x) {
        EXPECT_EQ(Panel().Pixel(x, 100), FunctionColor32[k]) << x;
        EXPECT_EQ(Panel().Pixel(x, 99), kWhite) << x;
    }
    EXPECT_EQ(Count(FunctionColor32[k]), 40);
}

INSTANTIATE_TEST_SUITE_P(Formulas, CurveColourTest, testing::Values(1, 2, 3, 4));

TEST_F(DrawCurvesTest, ColourTablesAgreeButForFormulaOnesPageColour) {
    EXPECT_EQ(FunctionColor32[1], 0xFFDD00FFu);
    EXPECT_EQ(FunctionColorBGRA[1], (TBGRAPixel{221, 0, 255, 255}));
    for (std::int32_t k = 2; k <= 4; ++k) {
        const TBGRAPixel page = FunctionColorBGRA[k];
        const TColor32 screen = FunctionColor32[k];
        EXPECT_EQ((TColor32{page.Alpha} << 24) | (TColor32{page.Red} << 16) | (TColor32{page.Green} << 8) | page.Blue,
                  screen)
            << k;
    }
}

TEST_F(DrawCurvesTest, SinglePointsAndFormulasBeyondTheCountDrawNothing) {
    SetFunctionCount(2);
    AddWire(1, {{100, 100}});
    AddWire(3, {{10, 200.5f}, {50, 200.5f}});
    Paint();
    for (std::int32_t k = 1; k <= 4; ++k) EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[k]), 0) << k;
}

// Painting reads the drawing: a wire keeps the points it holds after its
// last (left from a longer wire, here at 0, 0), and they draw nothing.
TEST_F(DrawCurvesTest, PaintingLeavesTheWiresAsTheyAre) {
    SetFunctionCount(1);
    AddWire(1, {{10, 10}, {20, 20}, {30, 10}});
    AddWire(1, {{40, 40}});
    Paint();
    const WireArray& curve = Drawing.Store.Curve(1);
    EXPECT_EQ(curve.Wires[0].Points.size(), 200u);
    EXPECT_EQ(curve.Wires[1].Points.size(), 200u);
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[1]), 10);
    EXPECT_EQ(Panel().Pixel(15, 5), kWhite);
}

TEST_F(DrawCurvesTest, CurvesAreDrawnOverTheAxes) {
    SetFunctionCount(2);
    AddWire(2, {{0, 264.5f}, {528, 264.5f}});
    Paint();
    for (int x = 0; x < kPanelSize; ++x) EXPECT_EQ(Panel().Pixel(x, 264), FunctionColor32[2]) << x;
    EXPECT_EQ(Panel().Pixel(264, 100), kAxes);
}

// Formulas whose curves are as they were keep their coverage from the last
// redraw; every change to the stored curves shows in the next one.
TEST_F(DrawCurvesTest, ARedrawShowsWhatChangedInTheStore) {
    SetFunctionCount(2);
    AddWire(1, {{10, 100.5f}, {60, 100.5f}});
    AddWire(2, {{10, 400.5f}, {60, 400.5f}});
    Paint();
    ASSERT_EQ(Panel().Pixel(30, 100), FunctionColor32[1]);
    ASSERT_EQ(Panel().Pixel(30, 400), FunctionColor32[2]);

    Wire& second = Changed(2).Wires[0];
    second.Points[0].Y = second.Points[1].Y = 450.5f;
    Paint();
    EXPECT_EQ(Panel().Pixel(30, 100), FunctionColor32[1]);
    EXPECT_EQ(Panel().Pixel(30, 400), kWhite);
    EXPECT_EQ(Panel().Pixel(30, 450), FunctionColor32[2]);

    Wire& first = Changed(1).Wires[0];
    // The store's wires hold room after their last point.
    first.Points.at(static_cast<std::size_t>(++first.Last)) = {120, 100.5f};
    Paint();
    EXPECT_EQ(Panel().Pixel(100, 100), FunctionColor32[1]);

    Changed(2).Last = -1;
    Paint();
    EXPECT_EQ(Panel().Pixel(30, 450), kWhite);
    EXPECT_EQ(Panel().Pixel(100, 100), FunctionColor32[1]);
}

// Panels compared pixel for pixel; the first differing pixel is reported.
void ExpectSamePixels(const TBitmap32& got, const TBitmap32& expected) {
    for (int y = 0; y < kPanelSize; ++y)
        for (int x = 0; x < kPanelSize; ++x)
            ASSERT_EQ(got.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
}

TEST_F(DrawCurvesTest, LoneWireIsFilledAsItsOwnOutline) {
    // The axes fall outside the panel, so that only the curve is painted.
    Drawing.Domain.AxesPoint = {-3, 2.5};
    SetFunctionCount(1);
    const std::vector<TFloatPoint> wire{{20, 30}, {200.3f, 90.7f}, {210, 300}, {400.5f, 301}, {300, 500}, {301, 20}};
    AddWire(1, wire);
    Paint();

    TBitmap32 expected(kPanelSize, kPanelSize);
    expected.Clear(kWhite);
    {
        TPolygonRenderer32 renderer(expected);
        renderer.Color = FunctionColor32[1];
        renderer.PolygonFS(PolylineOutline(wire, 1.0f, 4.0f));
    }
    ExpectSamePixels(Panel(), expected);
}

struct OverlapCase {
    const char* Name;
    std::vector<std::vector<TFloatPoint>> Wires;
    // One wire that covers what the wires above cover together.
    std::vector<TFloatPoint> Union;
};

class OverlapTest : public DrawCurvesTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, WiresLaidOverEachOtherLookLikeOneWire) {
    const OverlapCase& c = GetParam();
    Drawing.Domain.AxesPoint = {-3, 2.5};
    SetFunctionCount(1);
    AddWire(1, c.Union);
    Paint();
    TBitmap32 oneWire(kPanelSize, kPanelSize);
    for (int y = 0; y < kPanelSize; ++y)
        for (int x = 0; x < kPanelSize; ++x) oneWire.SetPixel(x, y, Panel().Pixel(x, y));

    Changed(1).Last = -1;
    for (Wire& wire : Drawing.Store.Curve(1).Wires) wire.Last = -1;
    for (const std::vector<TFloatPoint>& wire : c.Wires) AddWire(1, wire);
    Paint();
    ExpectSamePixels(Panel(), oneWire);
}

// The line y = 0 lies on the border of two pixel rows, where a one-pixel
// stroke covers each of them by half: overlaps drawn twice came out darker.
INSTANTIATE_TEST_SUITE_P(
    Wires, OverlapTest,
    testing::Values(OverlapCase{"SameStretchTwice", {{{10, 264}, {300, 264}}, {{10, 264}, {300, 264}}}, {{10, 264}, {300, 264}}},
                    OverlapCase{"OppositeDirections", {{{10, 264}, {300, 264}}, {{300, 264}, {10, 264}}}, {{10, 264}, {300, 264}}},
                    OverlapCase{"PartlyOverlapping",
                                {{{10, 264}, {300, 264}}, {{100, 264}, {500, 264}}, {{150, 264}, {200, 264}, {400, 264}}},
                                {{10, 264}, {500, 264}}},
                    OverlapCase{"VerticalHalfPixel", {{{100.5f, 10}, {100.5f, 400}}, {{100.5f, 200}, {100.5f, 520}}},
                                {{100.5f, 10}, {100.5f, 520}}}),
    [](const testing::TestParamInfo<OverlapCase>& testCase) { return testCase.param.Name; });

// FNV-1a over the panel's pixels, row by row.
std::uint64_t PanelHash(const TBitmap32& panel) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const TColor32 pixel : PixelsOf(panel))
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((pixel >> shift) & 0xFF)) * 0x100000001B3u;
    return hash;
}

// n + 1 points of (x(t), y(t)) for t from t0 to t1.
template <typename Curve>
std::vector<TFloatPoint> Sampled(Curve curve, double t0, double t1, int n) {
    std::vector<TFloatPoint> points;
    for (int i = 0; i <= n; ++i) {
        const auto [x, y] = curve(t0 + (t1 - t0) * i / n);
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

// The panel's pixels for a scene of what traces give: overlapping arcs, a
// curve crossing itself and running off the panel, sharp turns, repeated and
// lone points, many short wires that overlap at their ends, curves of
// different formulas crossing each other and the axes. The hash pins every
// pixel, so that a change in how the panel rasterizes, even by one level of
// one channel, is made on purpose.
TEST_F(DrawCurvesTest, PaintsTheSamePixelsAsEver) {
    SetFunctionCount(4);
    const auto circle = [](double t) { return std::pair{264 + 180 * std::cos(t), 264 + 180 * std::sin(t)}; };
    AddWire(1, Sampled(circle, 0.0, 2.5, 90));
    AddWire(1, Sampled(circle, 2.0, 4.5, 90));
    AddWire(1, Sampled(circle, 6.4, 4.0, 90));
    const auto lissajous = [](double t) {
        return std::pair{264 + 300 * std::sin(3 * t), 264 + 240 * std::sin(2 * t + 0.3)};
    };
    AddWire(2, Sampled(lissajous, 0.0, 6.3, 400));
    AddWire(3, {{40.25f, 500}, {60.5f, 420.75f}, {61, 500}, {61, 500}, {80.3f, 421}, {79.9f, 499.1f},
                {140, 498}, {20, 497.5f}, {140.7f, 470}});
    AddWire(3, {{300.5f, 300.5f}});
    AddWire(3, {{350.1f, 40.9f}, {351.4f, 41.2f}});
    const auto wave = [](double x) { return std::pair{x, 264 + 150 * std::sin(x / 40)}; };
    for (int k = 0; k < 50; ++k) AddWire(4, Sampled(wave, 10.0 * k, 10.0 * k + 12.0, 11));
    for (int k = 10; k < 20; ++k) AddWire(4, Sampled(wave, 10.0 * k + 15.0, 10.0 * k + 2.0, 5));
    Paint();
    EXPECT_EQ(PanelHash(Panel()), 0x49BC71CA03EDF562u) << std::hex << PanelHash(Panel());
}


// At two device pixels to a panel pixel the panel is drawn anew at 1056 x
// 1056: a one-pixel curve on the border of two panel rows covers the two
// device rows about the border in full, where a 528 picture stretched
// would smear it over four half-covered rows; the axes cover two device
// columns and rows.
TEST_F(DrawCurvesTest, IsDrawnSharpAtTwiceTheDevicePixels) {
    SetFunctionCount(1);
    AddWire(1, {{0, 100}, {528, 100}});
    Window->CurvesBox->SetDevicePixelRatio(2.0);
    ASSERT_EQ(Panel().Width(), 1056);
    ASSERT_EQ(Panel().Height(), 1056);
    EXPECT_EQ(Window->CurvesBox->size(), QSize(kPanelSize, kPanelSize));
    for (const int x : {0, 300, 1055}) {
        EXPECT_EQ(Panel().Pixel(x, 198), kWhite) << x;
        EXPECT_EQ(Panel().Pixel(x, 199), FunctionColor32[1]) << x;
        EXPECT_EQ(Panel().Pixel(x, 200), FunctionColor32[1]) << x;
        EXPECT_EQ(Panel().Pixel(x, 201), kWhite) << x;
    }
    for (const int y : {0, 1055}) {
        EXPECT_EQ(Panel().Pixel(527, y), kWhite);
        EXPECT_EQ(Panel().Pixel(528, y), kAxes);
        EXPECT_EQ(Panel().Pixel(529, y), kAxes);
        EXPECT_EQ(Panel().Pixel(530, y), kWhite);
    }
    EXPECT_EQ(Panel().Pixel(100, 528), kAxes);
    EXPECT_EQ(Panel().Pixel(100, 529), kAxes);
    EXPECT_EQ(Panel().Pixel(100, 530), kWhite);
}

}  // namespace
}  // namespace vantorel
