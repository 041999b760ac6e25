#include <gtest/gtest.h>

#include "support/TraceHelpers.h"
#include "model/PanelDrag.h"

namespace vantorel::testing {
namespace {

// A press on the panel over -2 < x < 2, -2 < y < 2, the axes crossing at
// pixel (264, 264), their grips 12 pixels in from each edge: what the drag
// from there does.
struct PressCase {
    const char* Name;
    TPoint Pixel;
    bool Ctrl;
    bool Shift;
    TPanelDrag Drag;
};

class PanelDragTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PanelDragTest, IsFixedByWhereThePressIsAndTheKeysHeld) {
    const PressCase& c = GetParam();
    const TDomainRecord domain = [] {
        TDomainRecord d = DomainOf({-2, -2}, {2, 2});
        d.PlaceAxes();
        return d;
    }();
    EXPECT_EQ(PanelDragAt(domain, c.Pixel, c.Ctrl, c.Shift), c.Drag);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PanelDragTest,
    ::testing::Values(PressCase{"AtTheCrossingPans", {264, 264}, false, false, TPanelDrag::Pan},
                      PressCase{"BesideTheCrossingPans", {266, 262}, false, false, TPanelDrag::Pan},
                      PressCase{"OnTheXAxisAwayFromItsGripsPans", {276, 264}, false, false, TPanelDrag::Pan},
                      PressCase{"ThreeLeftOfTheYAxisPans", {261, 100}, false, false, TPanelDrag::Pan},
                      PressCase{"OnTheXAxisLeftGrip", {0, 264}, false, false, TPanelDrag::MoveXAxis},
                      PressCase{"ThreeBelowTheXAxisRightGrip", {516, 267}, false, false, TPanelDrag::MoveXAxis},
                      PressCase{"ThreeLeftOfTheYAxisTopGrip", {261, 11}, false, false, TPanelDrag::MoveYAxis},
                      PressCase{"OnTheYAxisBottomGrip", {264, 527}, false, false, TPanelDrag::MoveYAxis},
                      PressCase{"JustInsideTheTopGripPans", {264, 12}, false, false, TPanelDrag::Pan},
                      PressCase{"FourBesideTheGripPans", {260, 4}, false, false, TPanelDrag::Pan},
                      PressCase{"CtrlOnAGripPans", {0, 264}, true, false, TPanelDrag::Pan},
                      PressCase{"ShiftAtTheCrossingZooms", {264, 264}, false, true, TPanelDrag::Zoom},
                      PressCase{"CtrlShiftSpansAZoomBox", {100, 100}, true, true, TPanelDrag::ZoomBox}),
    [](const ::testing::TestParamInfo<PressCase>& testCase) { return testCase.param.Name; });

// Once an axis moved off 0, the panel shows where 0 lies; an axis at 0, or
// a 0 outside the domain, needs no mark.
TEST(MovedZero, IsShownWhereTheAxisLeftIt) {
    TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    domain.PlaceAxes();
    EXPECT_EQ(MovedZeroColumn(domain), std::nullopt);
    EXPECT_EQ(MovedZeroRow(domain), std::nullopt);
    domain.AxesPoint = {0.5, -1};
    // Placed there, not dragged: no mark.
    EXPECT_EQ(MovedZeroColumn(domain), std::nullopt);
    domain.AxisDragged = {true, true};
    EXPECT_EQ(MovedZeroColumn(domain), 264);
    EXPECT_EQ(MovedZeroRow(domain), 264);
    domain.AxisDragged = {true, false};
    EXPECT_EQ(MovedZeroRow(domain), std::nullopt);
    TDomainRecord away = DomainOf({1, 1}, {3, 3});
    away.PlaceAxes();
    away.AxesPoint = {1.5, 2.5};
    away.AxisDragged = {true, true};
    EXPECT_EQ(MovedZeroColumn(away), std::nullopt);
    EXPECT_EQ(MovedZeroRow(away), std::nullopt);
}

}  // namespace
}  // namespace vantorel::testing
