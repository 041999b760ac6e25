#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tracer/CellGrids.h"
#include "tracer/TracePlan.h"

namespace vantorel {
namespace {

using Cell = std::pair<int, int>;

// The cells of the 528-pixel panel along each axis.
constexpr int kGridCells = 528;

std::set<Cell> MarkedCells(const TCellGrids& grids) {
    std::set<Cell> cells;
    for (int i = 0; i <= kGridCells; ++i)
        for (int j = 0; j <= kGridCells; ++j)
            if (grids.IsVisited(i, j)) cells.insert({i, j});
    return cells;
}

TEST(MarkSegment, MarksTheLineWalkAndReportsCollisions) {
    // The walk from (0, 0) to (4, 1): the slope 1/4 puts 0.5 at m = 2.
    const std::set<Cell> shallow = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}};
    const struct {
        const char* name;
        Cell from, to;
        std::vector<Cell> marked;  // before the call
        std::set<Cell> expected;   // after the call
        bool collided;
    } cases[] = {
        {"same cell marks only the start", {5, 5}, {5, 5}, {}, {{5, 5}}, false},
        {"straight along x", {0, 0}, {2, 0}, {}, {{0, 0}, {1, 0}, {2, 0}}, false},
        {"along x, 0.5 rounds down to even", {0, 0}, {4, 1}, {}, shallow, false},
        {"along x, 1.5 rounds up to even", {0, 1}, {2, 2}, {}, {{0, 1}, {1, 2}, {2, 2}}, false},
        {"a diagonal steps along x", {2, 2}, {4, 4}, {}, {{2, 2}, {3, 3}, {4, 4}}, false},
        {"steep, along y", {0, 0}, {1, 3}, {}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}, false},
        {"backwards along x", {5, 5}, {2, 4}, {}, {{5, 5}, {4, 5}, {3, 4}, {2, 4}}, false},
        {"backwards along y, 2.5 to 2", {3, 6}, {2, 2}, {}, {{3, 6}, {3, 5}, {2, 4}, {2, 3}, {2, 2}}, false},
        {"a marked start is no collision", {0, 0}, {4, 1}, {{0, 0}}, shallow, false},
        {"a marked cell on the way collides", {0, 0}, {4, 1}, {{2, 0}}, shallow, true},
        {"a marked end cell collides", {0, 0}, {4, 1}, {{4, 1}}, shallow, true},
        {"a marked cell beside the way does not", {0, 0}, {4, 1}, {{2, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}}, false},
        {"at the grid's far corner", {526, 528}, {528, 527}, {}, {{526, 528}, {527, 528}, {528, 527}}, false},
    };
    for (const auto& c : cases) {
        const TTracePlan plan = PlanTrace({}, 0.01, {-2, -2}, {2, 2}, {37, 37}, {kGridCells, kGridCells});
        auto grids = std::make_unique<TCellGrids>(plan);
        grids->Fit();
        // A segment within one cell marks that cell alone.
        for (const Cell& cell : c.marked) grids->MarkSegment(cell.first, cell.second, cell.first, cell.second);
        const bool collided = grids->MarkSegment(c.from.first, c.from.second, c.to.first, c.to.second);
        EXPECT_EQ(collided, c.collided) << c.name;
        EXPECT_EQ(MarkedCells(*grids), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace vantorel
