#include <gtest/gtest.h>

#include "model/FunctionColors.h"
#include "model/RegionShade.h"
#include "tests/viewer/WindowFixture.h"
#include "tests/viewer/PanelPixels.h"

namespace vantorel {
namespace {

// Inside the unit disc on -2..2, off the axes, and outside it.
constexpr std::int32_t kInside = 250;
constexpr std::int32_t kOutside = 20;
constexpr double kTint = kRegionTintAlpha / 255.0;

class RegionWindow : public WindowFixture {
protected:
    double TintAt(std::int32_t x, std::int32_t y, std::int32_t k = 1) const {
        return CoverageOf(Panel().Pixel(x, y), FunctionColor32[static_cast<std::size_t>(k)]);
    }
};

TEST_F(RegionWindow, ARegionIsTintedInItsColourInsideItsBoundaryOnly) {
    Draw("x^2+y^2<1");
    ASSERT_EQ(Window->FunctionCount(), 1);
    EXPECT_NEAR(TintAt(kInside, kInside), kTint, 0.01);
    EXPECT_EQ(Panel().Pixel(kOutside, kOutside), 0xFFFFFFFFu);
    // The formula's colour is the tint's: a chosen one tints the region.
    Window->Workspace.SetColour(1, 0xFF808000u);
    EXPECT_NEAR(CoverageOf(Panel().Pixel(kInside, kInside), 0xFF808000u), kTint, 0.01);
}

TEST_F(RegionWindow, AHiddenRegionLeavesThePanel) {
    Draw("x^2+y^2<1");
    Window->Workspace.SetShown(1, false);
    EXPECT_EQ(Panel().Pixel(kInside, kInside), 0xFFFFFFFFu);
    Window->Workspace.SetShown(1, true);
    EXPECT_NEAR(TintAt(kInside, kInside), kTint, 0.01);
}

TEST_F(RegionWindow, OverlappingRegionsMixTheirTints) {
    Draw("x^2+y^2<1; y>0; x<0");
    const TColor32 overBoth = Panel().Pixel(kInside, kInside);
    Draw("x^2+y^2<1");
    const TColor32 overOne = Panel().Pixel(kInside, kInside);
    EXPECT_NE(overBoth, overOne);
    EXPECT_LT(CoverageOf(overBoth, FunctionColor32[1]), 0);
}

// A strict inequality leaves its boundary out: the boundary is dashed, and
// so covers fewer pixels than the solid one of the same curve.
TEST_F(RegionWindow, AStrictBoundaryIsDashedAndAClosedOneSolid) {
    Draw("x^2+y^2<=1");
    const int solid = CountPixelsOf(Panel(), FunctionColor32[1]);
    Draw("x^2+y^2<1");
    const int dashed = CountPixelsOf(Panel(), FunctionColor32[1]);
    EXPECT_GT(solid, 600);
    EXPECT_GT(dashed, solid / 2);
    EXPECT_LT(dashed, solid * 3 / 4);
}

// A meter moves the region with its curve.
TEST_F(RegionWindow, AParameterMovesTheRegion) {
    Draw("x^2+y^2<t");
    Window->Workspace.SetParameter({2, 1}, 0.0001);
    EXPECT_EQ(Panel().Pixel(kInside, kInside), 0xFFFFFFFFu);
    Window->Workspace.SetParameter({2, 1}, 1);
    EXPECT_NEAR(TintAt(kInside, kInside), kTint, 0.01);
}

}  // namespace
}  // namespace vantorel
