#include <gtest/gtest.h>

#include "model/FunctionColors.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class CrispLines : public WindowFixture {
protected:
    double Ink(std::int32_t x, std::int32_t y) const { return CoverageOf(Panel().Pixel(x, y), FunctionColor32[1]); }
};

// On -2..2, x = 0.5 lies on the boundary of columns 329 and 330: column 330
// shows it at full ink, and column 329 not at all.
TEST_F(CrispLines, AVerticalLineOnAPixelBoundaryIsOnePixelAtFullInk) {
    Draw("x=0.5");
    ASSERT_EQ(Window->FunctionCount(), 1);
    for (std::int32_t y = 20; y < 508; y += 37) {
        EXPECT_NEAR(Ink(330, y), 1.0, 0.02) << y;
        EXPECT_NEAR(Ink(329, y), 0.0, 0.02) << y;
        EXPECT_NEAR(Ink(331, y), 0.0, 0.02) << y;
    }
}

// The square's sides, x and y = +-1.5, lie on the boundaries at 66 and 462
// (looked at away from the grey axes).
TEST_F(CrispLines, ASquaresSidesOnPixelBoundariesAreOnePixelAtFullInk) {
    Draw("max(|x|,|y|)=1.5");
    ASSERT_EQ(Window->FunctionCount(), 1);
    for (std::int32_t along = 100; along < 430; along += 43) {
        EXPECT_NEAR(Ink(66, along), 1.0, 0.02) << along;
        EXPECT_NEAR(Ink(65, along), 0.0, 0.02) << along;
        EXPECT_NEAR(Ink(462, along), 1.0, 0.02) << along;
        EXPECT_NEAR(Ink(461, along), 0.0, 0.02) << along;
        EXPECT_NEAR(Ink(along, 66), 1.0, 0.02) << along;
        EXPECT_NEAR(Ink(along, 462), 1.0, 0.02) << along;
        EXPECT_NEAR(Ink(along, 461), 0.0, 0.02) << along;
    }
}

}  // namespace
}  // namespace vantorel
