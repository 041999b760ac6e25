/*
 * Pins CellIndex where a plain conversion to an integer would mislead: just below zero, and for
 * values no int32 can hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

TEST(CellIndex, TruncatesTowardZeroAndOneLowerBelowZero) {
    const struct {
        double v;
        // Every negative value must miss cell 0: -0.5 truncates to 0 and becomes -1. Whole numbers
        // shift too, so -1.0 gives -2, unlike floor. -0.0 isn't below zero and stays in cell 0.
        std::int32_t cell;
    } cases[] = {
        {0.0, 0},     {-0.0, 0},  {0.5, 0},   {1.0, 1},   {527.999, 527},
        {528.0, 528}, {-0.5, -1}, {-1.0, -2}, {-2.5, -3}, {-1e-300, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(CellIndex(c.v), c.cell) << "v = " << c.v;
}

// C++ leaves converting such doubles, NaN included, undefined, so the results are pinned to the
// int32 limits.
TEST(CellIndex, QuotientsBeyondTheInt32RangeFallOutsideEveryGrid) {
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(CellIndex(1e300), kHighest);
    EXPECT_EQ(CellIndex(std::numeric_limits<double>::infinity()), kHighest);
    EXPECT_EQ(CellIndex(-1e300), kLowest);
    EXPECT_EQ(CellIndex(std::nan("")), kLowest);
}

}  // namespace
}  // namespace vantorel
