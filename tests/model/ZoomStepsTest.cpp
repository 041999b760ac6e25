#include <gtest/gtest.h>

#include <memory>

#include "support/TraceHelpers.h"
#include "model/DrawingHistory.h"
#include "model/EqualScales.h"

namespace vantorel::testing {
namespace {

void ExpectCorners(const TDrawing& drawing, const DomainPoint& minCorner, const DomainPoint& maxCorner,
                   double tolerance = 1e-12) {
    for (int a = 0; a < 2; ++a) {
        EXPECT_NEAR(drawing.Domain().MinCorner()[a], minCorner[a], tolerance) << a;
        EXPECT_NEAR(drawing.Domain().MaxCorner()[a], maxCorner[a], tolerance) << a;
    }
}

// Over -2..2 a pixel is 1/132: the box from (132, 330) to (396, 132) is
// -1 < x < 1, -0.5 < y < 1, whichever corner the drag starts from.
TEST(ZoomToBox, ShowsTheRectangleBetweenTheCorners) {
    for (const auto& [a, b] : {std::pair{TPoint{132, 330}, TPoint{396, 132}}, std::pair{TPoint{396, 132}, TPoint{132, 330}},
                               std::pair{TPoint{132, 132}, TPoint{396, 330}}}) {
        auto drawing = DrawnUnchanged("x^2+y^2-1");
        ASSERT_TRUE(drawing->StepView(TZoomToBoxStep{a, b}));
        ExpectCorners(*drawing, {-1, -0.5}, {1, 1});
    }
}

TEST(ZoomToBox, ANarrowRectangleIsAClick) {
    auto drawing = DrawnUnchanged("x^2+y^2-1");
    EXPECT_FALSE(drawing->StepView(TZoomToBoxStep{{100, 100}, {103, 300}}));
    EXPECT_FALSE(drawing->StepView(TZoomToBoxStep{{100, 100}, {300, 97}}));
    ExpectCorners(*drawing, {-2, -2}, {2, 2});
}

// Locked, the narrower side of the rectangle widens about its middle.
TEST(EqualScales, EveryViewStepKeepsOneScale) {
    auto drawing = DrawnUnchanged("x^2+y^2-1", {-2, -1}, {2, 1});
    EXPECT_TRUE(drawing->TakeEqualScales(true));
    ExpectCorners(*drawing, {-2, -2}, {2, 2});
    ASSERT_TRUE(drawing->StepView(TZoomToBoxStep{{132, 330}, {396, 132}}));
    ExpectCorners(*drawing, {-1, -0.75}, {1, 1.25});
    // A drag to the right alone zooms in on both axes.
    ASSERT_TRUE(drawing->StepView(TZoomStep{44, 0}));
    EXPECT_DOUBLE_EQ(drawing->Domain().Extent()[0], drawing->Domain().Extent()[1]);
    EXPECT_LT(drawing->Domain().Extent()[1], 2.0);
    ASSERT_TRUE(drawing->StepView(TResetViewStep{}));
    ExpectCorners(*drawing, {-2, -2}, {2, 2});
    // Freed, the scales follow the drag again.
    EXPECT_FALSE(drawing->TakeEqualScales(false));
    ASSERT_TRUE(drawing->StepView(TZoomStep{44, 0}));
    EXPECT_LT(drawing->Domain().Extent()[0], drawing->Domain().Extent()[1]);
}

// Locked, a Draw widens the narrower range typed, and a typed bound gives
// the other axis the range of its own.
TEST(EqualScales, DrawAndTypedBoundsKeepOneScale) {
    auto drawing = DrawnUnchanged("x^2+y^2-1");
    drawing->TakeEqualScales(true);
    drawing->Draw({-2, -1}, {6, 1}, "x^2+y^2-1");
    ExpectCorners(*drawing, {-2, -4}, {6, 4});
    ASSERT_TRUE(drawing->TakeBound(TDomainBound::YMax, 2));
    ExpectCorners(*drawing, {-1, -4}, {5, 2});
    ASSERT_TRUE(drawing->StepView(TResetViewStep{}));
    ExpectCorners(*drawing, {-2, -4}, {6, 4});
}

TEST(EqualScales, TheWiderRangeStays) {
    const TDomainRecord domain({0, 10}, {1, 14});
    const TDomainRecord equal = WithEqualScales(domain);
    EXPECT_EQ(equal.MinCorner(), (DomainPoint{-1.5, 10}));
    EXPECT_EQ(equal.MaxCorner(), (DomainPoint{2.5, 14}));
    EXPECT_EQ(equal.PanelScale()[0], equal.PanelScale()[1]);
}

// The lock is part of what Undo takes back, with the view it gave.
TEST(EqualScales, IsUndoneWithItsView) {
    auto drawing = DrawnUnchanged("x^2+y^2-1", {-2, -1}, {2, 1});
    TDrawingHistory steps(*drawing);
    steps.BeginStep();
    drawing->TakeEqualScales(true);
    steps.EndStep();
    ASSERT_TRUE(steps.Undo());
    EXPECT_FALSE(drawing->EqualScales());
    ExpectCorners(*drawing, {-2, -1}, {2, 1});
    ASSERT_TRUE(steps.Redo());
    EXPECT_TRUE(drawing->EqualScales());
    ExpectCorners(*drawing, {-2, -2}, {2, 2});
}

// The unit circle fills the view but a margin of a twentieth on each side;
// a hidden formula's curves are left out.
TEST(FitCurves, ShowsTheCurvesWithAMargin) {
    auto drawing = DrawnUnchanged("x^2+y^2-1;(x-5)^2+y^2-1", {-3, -3}, {8, 3});
    drawing->TakeShown(2, false);
    ASSERT_TRUE(drawing->StepView(TFitCurvesStep{}));
    // Within a pixel of the curve's extent: the polylines' vertices.
    ExpectCorners(*drawing, {-1.1, -1.1}, {1.1, 1.1}, 0.025);
}

TEST(FitCurves, WithoutCurvesIsRefused) {
    auto drawing = DrawnUnchanged("x^2+y^2+1");
    EXPECT_FALSE(drawing->StepView(TFitCurvesStep{}));
    ExpectCorners(*drawing, {-2, -2}, {2, 2});
}

TEST(StandardView, ShowsMinusTenToTenOnBothAxes) {
    auto drawing = DrawnUnchanged("x^2+y^2-1", {-2, -1}, {3, 1});
    ASSERT_TRUE(drawing->StepView(TStandardViewStep{}));
    ExpectCorners(*drawing, {-10, -10}, {10, 10});
    EXPECT_FALSE(drawing->StepView(TStandardViewStep{}));
}

}  // namespace
}  // namespace vantorel::testing
