#include <gtest/gtest.h>

#include "model/FunctionColors.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class CrispLines : public WindowFixture {
protected:
    double Ink(std::int32_t x, std::int32_t y) const { return CoverageOf(Panel().Pixel(x, y), FunctionColor32[1]); }

    // The pixel inked at full ink, and its neighbour across the line not at all.
    void ExpectCrisp(TPoint inked, TPoint clear) const {
        EXPECT_NEAR(Ink(inked.X, inked.Y), 1.0, 0.02) << inked.X << ", " << inked.Y;
        EXPECT_NEAR(Ink(clear.X, clear.Y), 0.0, 0.02) << clear.X << ", " << clear.Y;
    }
};

// On -2..2, x = 0.5 lies on the boundary of columns 329 and 330: column 330
// shows it at full ink, and the columns beside it not at all.
TEST_F(CrispLines, AVerticalLineOnAPixelBoundaryIsOnePixelAtFullInk) {
    Draw("x=0.5");
    ASSERT_EQ(Window->FunctionCount(), 1);
    for (std::int32_t y = 20; y < 508; y += 37) {
        ExpectCrisp({330, y}, {329, y});
        ExpectCrisp({330, y}, {331, y});
    }
}

// The square's sides, x and y = +-1.5, lie on the boundaries at 66 and 462
// (looked at away from the grey axes).
TEST_F(CrispLines, ASquaresSidesOnPixelBoundariesAreOnePixelAtFullInk) {
    Draw("max(|x|,|y|)=1.5");
    ASSERT_EQ(Window->FunctionCount(), 1);
    for (std::int32_t along = 100; along < 430; along += 43) {
        ExpectCrisp({66, along}, {65, along});
        ExpectCrisp({462, along}, {461, along});
        ExpectCrisp({along, 66}, {along, 65});
        ExpectCrisp({along, 462}, {along, 461});
    }
}

}  // namespace
}  // namespace vantorel
