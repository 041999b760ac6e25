#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "viewer/CurveCoverage.h"

namespace vantorel {
namespace {

constexpr std::int32_t kSide = 64;

WireArray TwoWires() {
    WireArray curve;
    curve.Last = 1;
    curve.Wires = {Wire{2, {{5, 5}, {30, 20}, {60, 10}}}, Wire{1, {{10, 50}, {50, 40}}}};
    return curve;
}

bool SameCoverage(const TCoverageRaster& a, const TCoverageRaster& b) {
    for (std::int32_t y = 0; y < kSide; ++y)
        for (std::int32_t x = 0; x < kSide; ++x)
            if (a.Coverage(x, y) != b.Coverage(x, y)) return false;
    return true;
}

// A coverage knows the version of the curve it was made from, and no other:
// made again for a changed curve's new version, it is what a coverage made
// from the changed wires alone would be.
TEST(CurveCoverage, IsMadeAgainForAChangedCurvesVersion) {
    const struct {
        const char* name;
        std::function<void(WireArray&)> change;
    } cases[] = {
        {"a point moves", [](WireArray& c) { c.Wires[0].Points[1].Y += 1e-3f; }},
        {"a wire loses its last point", [](WireArray& c) { --c.Wires[0].Last; }},
        {"a wire gains a point", [](WireArray& c) {
             c.Wires[1].Points.push_back({55, 60});
             ++c.Wires[1].Last;
         }},
        {"the last wire goes", [](WireArray& c) { c.Last = 0; }},
        {"a wire comes", [](WireArray& c) {
             c.Wires.push_back(Wire{1, {{1, 60}, {60, 62}}});
             ++c.Last;
         }},
    };
    for (const auto& c : cases) {
        WireArray curve = TwoWires();
        TCurveCoverage coverage(kSide, kSide, 1.0);
        EXPECT_FALSE(coverage.MadeFrom(0)) << c.name;
        coverage.Cover(curve, 0);
        EXPECT_TRUE(coverage.MadeFrom(0)) << c.name;

        c.change(curve);
        EXPECT_FALSE(coverage.MadeFrom(1)) << c.name;
        coverage.Cover(curve, 1);
        EXPECT_TRUE(coverage.MadeFrom(1)) << c.name;
        TCurveCoverage fresh(kSide, kSide, 1.0);
        fresh.Cover(curve, 0);
        EXPECT_TRUE(SameCoverage(coverage.Raster(), fresh.Raster())) << c.name;
    }
}

}  // namespace
}  // namespace vantorel
