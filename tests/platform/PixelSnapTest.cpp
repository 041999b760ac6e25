#include <gtest/gtest.h>

#include <vector>

#include "platform/PixelSnap.h"

namespace vantorel {
namespace {

using TPolyline = std::vector<TFloatPoint>;

TEST(PixelSnap, MovesStretchesAlongAnAxisOntoWholePixels) {
    const struct {
        const char* name;
        TPolyline points;
        double scale;
        TPolyline snapped;
    } cases[] = {
        {"vertical on a boundary", {{330.0f, 10}, {330.0f, 20}}, 1.0, {{330.5f, 10}, {330.5f, 20}}},
        {"rounding either side goes one way", {{329.99997f, 10}, {330.00003f, 20}}, 1.0, {{330.5f, 10}, {330.5f, 20}}},
        {"horizontal off the middle", {{5, 197.8f}, {40, 197.8f}}, 1.0, {{5, 197.5f}, {40, 197.5f}}},
        {"a corner moves both ways", {{10, 10.2f}, {20, 10.2f}, {20, 30}}, 1.0, {{10, 10.5f}, {20.5f, 10.5f}, {20.5f, 30}}},
        // Two device pixels wide: a stroke on a boundary covers two whole pixels already.
        {"twice the density", {{330.0f, 10}, {330.0f, 20}}, 2.0, {{330.0f, 10}, {330.0f, 20}}},
        {"a slope stays", {{1.0f, 1.0f}, {2.0f, 3.0f}}, 1.0, {{1.0f, 1.0f}, {2.0f, 3.0f}}},
    };
    for (const auto& c : cases) EXPECT_EQ(SnappedToPixels(c.points, 1.0f, c.scale), c.snapped) << c.name;
}

}  // namespace
}  // namespace vantorel
