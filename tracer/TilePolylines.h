#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// What the trace of one tile found: its polylines in domain coordinates, in
// the order they were walked, and where they continue: two polylines that
// start at the same seed (walked from it both ways), and polylines whose
// walk left the tile, to be joined with the neighbouring tile's.
class TTilePolylines {
public:
    // A polyline's end where its walk left the tile, in the trace frame.
    struct TBorderEnd {
        std::int32_t Polyline = 0;
        DomainPoint FramePoint{};
    };

    // Polyline Polyline of this output goes on from the last point of
    // polyline From of the tile numbered Tile: a walk continued where it
    // left that tile.
    struct TContinuation {
        std::int32_t Polyline = 0;
        std::size_t Tile = 0;
        std::int32_t From = 0;
    };

    void Clear();

    // Starts a polyline at the point (newBranch) or appends the point to
    // the last one.
    void Record(const DomainPoint& point, bool newBranch);

    // The last polyline ends where its walk left the tile, at `framePoint`.
    void EndAtTileBorder(const DomainPoint& framePoint);

    // Polylines a and b start at the same point.
    void JoinStarts(std::int32_t a, std::int32_t b) { StartJoins.push_back({a, b}); }

    std::int32_t Count() const { return static_cast<std::int32_t>(Starts.size()); }

    // One past the last point of polyline n.
    std::int32_t EndOf(std::int32_t n) const {
        return n + 1 < Count() ? Starts[n + 1] : static_cast<std::int32_t>(Points.size());
    }

    // The points of polyline n are Points[Starts[n]] to Points[EndOf(n) - 1].
    std::vector<DomainPoint> Points;
    std::vector<std::int32_t> Starts;
    std::vector<std::array<std::int32_t, 2>> StartJoins;
    std::vector<TBorderEnd> BorderEnds;
    std::vector<TContinuation> Continuations;
    // The trace met a pixel where F is zero at every sample: the formula
    // is zero on an area, which is drawn shaded, not as dots.
    bool ZeroArea = false;
};

}  // namespace vantorel
