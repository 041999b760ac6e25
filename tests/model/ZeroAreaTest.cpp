#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

// A formula that is zero on an area has that area as its solution set: it
// is shaded in the formula's colour as a region is, its edge is drawn as a
// curve, and no dots are scattered over it. Formulas zero on lines alone,
// crossing ones and a single point among them, are no area.
TEST(ZeroArea, IsShadedWithoutDotsAndItsEdgeIsACurve) {
    const struct {
        const char* formula;
        DomainPoint minCorner, maxCorner;
        // The share of the panel where the formula is zero; 0: no area.
        double inside;
    } cases[] = {
        {"81-x^2-y^2-abs(81-x^2-y^2)", {-10, -10}, {10, 10}, M_PI * 81 / 400},
        {"x+y-abs(x+y)", {-2, -2}, {2, 2}, 0.5},
        {"min(y,0)", {-2, -2}, {2, 2}, 0.5},
        {"x^2-y^2", {-2, -2}, {2, 2}, 0},
        {"x^2+y^2", {-2, -2}, {2, 2}, 0},
        {"x-y", {-2, -2}, {2, 2}, 0},
        // Both powers fall back to the same value where x < 0 and y is no
        // whole number, where neither is defined: no area of zeros.
        {"x^y-y^x", {-1, -1}, {5, 5}, 0},
        {"sqrt(x)-sqrt(y)", {-2, -2}, {2, 2}, 0},
    };
    for (const auto& c : cases) {
        const auto drawing = DrawnUnchanged(c.formula, c.minCorner, c.maxCorner);
        const TRegionShade& shade = drawing->Store.Shade(1);
        if (c.inside == 0) {
            EXPECT_TRUE(shade.Empty()) << c.formula;
            continue;
        }
        ASSERT_FALSE(shade.Empty()) << c.formula;
        EXPECT_NEAR(shade.InsideShare(), c.inside, 0.01) << c.formula;
        const WireArray& curve = drawing->Store.Curve(1);
        std::int32_t points = 0;
        for (std::int32_t w = 0; w <= curve.Last; ++w) {
            EXPECT_GT(curve.Wires[w].Last, 0) << c.formula << ": a dot";
            points += curve.Wires[w].Last + 1;
        }
        // The edge, a circle of 237 pixels' radius or a line across the panel.
        EXPECT_GT(points, 100) << c.formula;
    }
}

// The edge is drawn where the area ends, not half a pixel beside it: y = 0
// is panel row 264.
TEST(ZeroArea, ItsEdgeIsDrawnWhereTheAreaEnds) {
    const auto drawing = DrawnUnchanged("min(y,0)");
    const WireArray& curve = drawing->Store.Curve(1);
    ASSERT_GE(curve.Last, 0);
    for (std::int32_t w = 0; w <= curve.Last; ++w)
        for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n) EXPECT_NEAR(curve.Wires[w].Points[n].Y, 264.0, 0.5);
}

}  // namespace
}  // namespace vantorel::testing
