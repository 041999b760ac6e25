#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/Points.h"
#include "tracer/Method.h"
#include "tracer/TraceFrame.h"

namespace vantorel {

// The drawable rectangle's test: true exactly when the point may be drawn;
// margin is the point's signed distance from the border, positive inside,
// in units of a quarter of the rectangle's half width on each axis (the
// trace frame's units when the rectangle is the traced domain).
using InRangeMethod = Method<bool(double& margin, const DomainPoint& point)>;

// The point sink: newBranch 1 starts a polyline at the point, 0 appends it.
using RecordNodeMethod = Method<void(const DomainPoint& point, std::int32_t newBranch)>;

// The largest grids a trace takes on an axis: a panel of 8,192 pixels, and
// seed cells of about 14 pixels over it.
constexpr std::int32_t kMaxSeedCells = 600;
constexpr std::int32_t kMaxGridCells = 8192;

// What a trace settles before it looks for the curve, and what every part of
// it then reads without changing: the range test, the frame and the grids.
// The tiles of one trace that run side by side share it, so it is made once
// a trace and copied; the formula is not part of it, since each thread calls
// its own copy.
struct TTracePlan {
    InRangeMethod InRange;
    TTraceFrame Frame;
    // The rest is in the frame. [axis][line]: the seed grid's lines, axis 0
    // along x and 1 along y.
    std::array<std::vector<double>, 2> SeedLine;
    DomainPoint DomainMin{};
    DomainPoint DomainMax{};
    std::array<double, 2> SeedStep{};
    std::array<double, 2> CellSize{};
    std::array<double, 2> HalfWidth{};
    // On each axis: a grid cell is a panel pixel, square in the frame.
    std::array<std::int32_t, 2> SeedCells{};
    std::array<std::int32_t, 2> GridCells{};
    // The base step h.
    double StepLength = 0.0;
    // What stands for the previous step length in a correction's first
    // Newton iteration: a part of the seed cell's diagonal.
    double FirstStepLength = 0.0;

    // The range test at a point of the frame.
    bool InRangeAt(double& margin, const DomainPoint& point) const { return InRange(margin, Frame.ToDomain(point)); }

    // How far apart, in the frame, the ends of two walks that left
    // neighbouring tiles may be and still be joined: two grid cells, since
    // where a curve cuts a tile's corner by less than the completion pass's
    // lattice spacing, that tile need not find the piece between them.
    double TileJoinReach() const { return 2 * CellSize[0]; }
};

// The plan of a trace over the domain from domainMin to domainMax: the frame
// fitted to it and both grids built. h is the base step in domain units
// along the domain's diagonal.
TTracePlan PlanTrace(InRangeMethod inRange, double h, const DomainPoint& domainMin, const DomainPoint& domainMax,
                     std::array<std::int32_t, 2> seedCells, std::array<std::int32_t, 2> gridCells);

}  // namespace vantorel
