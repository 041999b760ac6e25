#include <gtest/gtest.h>

#include "support/TraceHelpers.h"
#include "model/PanelDrag.h"

namespace vantorel::testing {
namespace {

// A press on the panel over -2 < x < 2, -2 < y < 2, the axes crossing at
// pixel (264, 264): what the drag from there does.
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
    const TDomainRecord domain({-2, -2}, {2, 2});
    EXPECT_EQ(PanelDragAt(domain, c.Pixel, c.Ctrl, c.Shift), c.Drag);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PanelDragTest,
    ::testing::Values(PressCase{"AtTheCrossingPans", {264, 264}, false, false, TPanelDrag::Pan},
                      PressCase{"BesideTheCrossingPans", {266, 262}, false, false, TPanelDrag::Pan},
                      PressCase{"OnTheXAxisNearTheCrossingPans", {275, 264}, false, false, TPanelDrag::Pan},
                      PressCase{"OnTheYAxisNearTheCrossingPans", {263, 253}, false, false, TPanelDrag::Pan},
                      PressCase{"OnTheXAxisAwayFromTheCrossing", {276, 264}, false, false, TPanelDrag::MoveXAxis},
                      PressCase{"ThreeBelowTheXAxis", {100, 267}, false, false, TPanelDrag::MoveXAxis},
                      PressCase{"ThreeLeftOfTheYAxis", {261, 100}, false, false, TPanelDrag::MoveYAxis},
                      PressCase{"OnTheYAxisAwayFromTheCrossing", {264, 300}, false, false, TPanelDrag::MoveYAxis},
                      PressCase{"FourAboveTheXAxisPans", {100, 260}, false, false, TPanelDrag::Pan},
                      PressCase{"CtrlOnAnAxisPans", {100, 264}, true, false, TPanelDrag::Pan},
                      PressCase{"ShiftAtTheCrossingZooms", {264, 264}, false, true, TPanelDrag::Zoom},
                      PressCase{"CtrlShiftPans", {100, 100}, true, true, TPanelDrag::Pan}),
    [](const ::testing::TestParamInfo<PressCase>& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace vantorel::testing
