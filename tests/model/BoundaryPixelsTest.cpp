#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/BoundaryPixels.h"
#include "model/DomainRecord.h"

namespace vantorel::testing {
namespace {

// Pixel columns iFirst..iLast of rows jFirst..jLast.
struct PixelBox {
    std::int32_t iFirst, iLast, jFirst, jLast;

    bool Holds(std::int32_t i, std::int32_t j) const { return i >= iFirst && i <= iLast && j >= jFirst && j <= jLast; }
};

TEST(RegionShadeBoundaryPixels, MarksThePixelsEachSegmentCrossesAndAQuarterPixelRoundThem) {
    const float nan = NAN;
    const struct {
        const char* name;
        std::vector<TFloatPoint> points;
        PixelBox marked;
    } cases[] = {
        // The row of centres 20.5, from x 10.25 to 30.75.
        {"along a row", {{10.5f, 20.5f}, {20.5f, 20.5f}, {30.5f, 20.5f}}, {10, 30, 20, 20}},
        {"a single point", {{5.5f, 5.5f}}, {5, 5, 5, 5}},
        // Only what lies on the panel; the rows the reach meets either side of 100.
        {"across the panel", {{-1e30f, 100.0f}, {1e30f, 100.0f}}, {0, kPanelSize - 1, 99, 100}},
        // A pixel whose square only touches the reach counts too.
        {"touching", {{1.75f, 1.75f}, {1.75f, 1.75f}}, {1, 2, 1, 2}},
        {"at the panel's corner", {{0.0f, 0.0f}, {0.0f, 0.0f}}, {0, 0, 0, 0}},
        {"far above the panel", {{-1e30f, -1e30f}, {1e30f, -1e30f}}, {1, 0, 1, 0}},
        {"down a column", {{40.25f, 1e30f}, {40.25f, 500.0f}}, {40, 40, 499, kPanelSize - 1}},
        // A point that is not a number ends the segments that touch it.
        {"after a gap", {{nan, 5.0f}, {10.0f, 10.0f}, {20.0f, 10.0f}}, {9, 20, 9, 10}},
        {"off the panel", {{-50.0f, -50.0f}, {-10.0f, -3.0f}}, {1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> marks(static_cast<std::size_t>(kPanelSize) * kPanelSize, 0);
        WireArray boundary{0, {Wire{static_cast<std::int32_t>(c.points.size()) - 1, c.points}}};
        MarkBoundaryPixels(marks, boundary);
        std::int32_t wrong = 0;
        for (std::int32_t j = 0; j < kPanelSize; ++j)
            for (std::int32_t i = 0; i < kPanelSize; ++i)
                wrong += (marks[static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i)] == 1) !=
                                 c.marked.Holds(i, j)
                             ? 1
                             : 0;
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(RegionShadeBoundaryPixels, LeavesMarksAndSpareWiresAsTheyAre) {
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(kPanelSize) * kPanelSize, 0);
    marks[7] = 1;
    // The second wire is spare capacity: past Last.
    WireArray boundary{0, {Wire{0, {{100.5f, 100.5f}}}, Wire{1, {{300.5f, 300.5f}, {310.5f, 300.5f}}}}};
    MarkBoundaryPixels(marks, boundary);
    EXPECT_EQ(marks[7], 1);
    EXPECT_EQ(marks[static_cast<std::size_t>(100) * kPanelSize + 100], 1);
    EXPECT_EQ(marks[static_cast<std::size_t>(300) * kPanelSize + 305], 0);
}

}  // namespace
}  // namespace vantorel::testing
