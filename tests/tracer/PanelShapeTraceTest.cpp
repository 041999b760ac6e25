#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "support/TraceHelpers.h"
#include "tracer/CurveReach.h"
#include "tracer/FVantorelLine.h"

namespace vantorel::testing {
namespace {

// A grid of pixels of any size and shape: a circle of radius 1.5 over a
// domain with 100 pixels a unit on both axes, on a wide panel and a tall
// one, and with 100 and 50 on a square one, is drawn whole, each vertex on
// it within the share of a pixel.
TEST(PanelShapeTrace, ACircleIsDrawnWholeAndExactlyOnPanelsOfAnyShape) {
    const struct {
        std::array<std::int32_t, 2> Pixels;
        DomainPoint MinCorner, MaxCorner;
    } panels[] = {{{1000, 400}, {-5, -2}, {5, 2}},
                  {{300, 900}, {-1.5, -4.5}, {1.5, 4.5}},
                  {{400, 400}, {-2, -2}, {2, 2}},
                  {{200, 400}, {-2, -2}, {2, 2}}};
    for (const auto& panel : panels) {
        const TDomainRecord range = DomainOf(panel.MinCorner, panel.MaxCorner);
        const auto evaluator = Compile("x^2+y^2-2.25");
        const auto formula = CurveFormulaOf(*evaluator);
        const auto tracer = std::make_unique<TVantorelLine>();
        RecordingSink sink(range);
        // About 14 pixels a seed cell, as on the 528-pixel panel.
        const std::array<std::int32_t, 2> seedCells{panel.Pixels[0] * 37 / 528, panel.Pixels[1] * 37 / 528};
        const DomainPoint unitsPerPixel{(panel.MaxCorner[0] - panel.MinCorner[0]) / panel.Pixels[0],
                                        (panel.MaxCorner[1] - panel.MinCorner[1]) / panel.Pixels[1]};
        // A base step of half a pixel along the diagonal, in domain units.
        const double step = 0.5 * std::hypot(panel.MaxCorner[0] - panel.MinCorner[0],
                                              panel.MaxCorner[1] - panel.MinCorner[1]) /
                            std::hypot(panel.Pixels[0], panel.Pixels[1]);
        tracer->TraceCurve(*formula, sink.InRangeCallback(), sink.RecordNodeCallback(), step, panel.MinCorner,
                           panel.MaxCorner, seedCells, panel.Pixels);
        ASSERT_FALSE(sink.Polylines.empty()) << panel.Pixels[0] << "x" << panel.Pixels[1];
        std::vector<bool> reached(360, false);
        for (const Polyline& polyline : sink.Polylines)
            for (const DomainPoint& p : polyline) {
                // In pixels across the curve: the radial error over the
                // pixel size along the radius.
                const double radius = std::hypot(p[0], p[1]);
                const double pixelAlong = std::hypot(unitsPerPixel[0] * p[0], unitsPerPixel[1] * p[1]) / radius;
                EXPECT_LE(std::fabs(radius - 1.5) / pixelAlong, 2 * kOnCurveShare)
                    << panel.Pixels[0] << "x" << panel.Pixels[1] << " at " << p[0] << ", " << p[1];
                const double degrees = std::atan2(p[1], p[0]) * 180 / M_PI;
                reached[static_cast<std::size_t>(std::fmod(degrees + 360, 360.0))] = true;
            }
        EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0) << panel.Pixels[0] << "x" << panel.Pixels[1];
    }
}

}  // namespace
}  // namespace vantorel::testing
