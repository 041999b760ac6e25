#include <cstdint>
#include <vector>

#include "model/RegionShade.h"

namespace vantorel {
namespace {

// The outline follows the share field between pixel centres, the nodes of a
// grid that a ring of zero nodes closes around the panel: a region that
// reaches the panel's edge is closed along it.
constexpr std::int32_t kNodes = kPanelSize + 2;
// Halfway between two byte values, so that no node lies on the outline.
constexpr double kLevel = 127.5;

// The share at node (a, b), the centre of pixel (a - 1, b - 1).
double NodeShare(const TRegionShade& shade, std::int32_t a, std::int32_t b) {
    if (a < 1 || b < 1 || a > kPanelSize || b > kPanelSize) return 0.0;
    return shade.At(a - 1, b - 1);
}

// The grid edges, each numbered once: 2 * node for the edge from node (a, b)
// to (a + 1, b), one more for the edge from (a, b) to (a, b + 1).
std::int32_t EdgeRight(std::int32_t a, std::int32_t b) { return 2 * (b * kNodes + a); }
std::int32_t EdgeDown(std::int32_t a, std::int32_t b) { return 2 * (b * kNodes + a) + 1; }

// Where the outline crosses an edge, by linear interpolation from the edge's
// first node, whichever way the outline runs.
TFloatPoint Crossing(const TRegionShade& shade, std::int32_t edge) {
    const std::int32_t node = edge / 2;
    const std::int32_t a = node % kNodes;
    const std::int32_t b = node / kNodes;
    const bool right = edge % 2 == 0;
    const double from = NodeShare(shade, a, b);
    const double to = right ? NodeShare(shade, a + 1, b) : NodeShare(shade, a, b + 1);
    const double t = (kLevel - from) / (to - from);
    // Node (a, b) is at panel position (a - 0.5, b - 0.5).
    const double x = a - 0.5 + (right ? t : 0.0);
    const double y = b - 0.5 + (right ? 0.0 : t);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Links, for each cell, the edge where the outline enters it to the edge
// where it leaves, the inside on the same hand throughout: next[e] is the
// edge after e, -1 where the outline does not cross. Going round a cell's
// corners in order, the outline enters on an edge from an outside corner to
// an inside one and leaves on one from inside to outside; each edge is
// entered from one of its two cells and left from the other, so the links
// form closed loops.
std::vector<std::int32_t> LinkCells(const TRegionShade& shade) {
    std::vector<std::int32_t> next(static_cast<std::size_t>(2 * kNodes * kNodes), -1);
    const auto link = [&](std::int32_t from, std::int32_t to) { next[static_cast<std::size_t>(from)] = to; };
    for (std::int32_t b = 0; b + 1 < kNodes; ++b)
        for (std::int32_t a = 0; a + 1 < kNodes; ++a) {
            // Corners and edges in order round the cell: edge k joins corner
            // k to corner k + 1.
            const double values[4] = {NodeShare(shade, a, b), NodeShare(shade, a + 1, b),
                                      NodeShare(shade, a + 1, b + 1), NodeShare(shade, a, b + 1)};
            const std::int32_t edges[4] = {EdgeRight(a, b), EdgeDown(a + 1, b), EdgeRight(a, b + 1), EdgeDown(a, b)};
            bool inside[4];
            std::int32_t count = 0;
            for (std::int32_t k = 0; k < 4; ++k) {
                inside[k] = values[k] > kLevel;
                count += inside[k] ? 1 : 0;
            }
            if (count == 0 || count == 4) continue;
            if (count == 2 && inside[0] == inside[2]) {
                // A saddle: the cell's mean decides whether the two inside
                // corners join across it; the outline then cuts off each
                // corner of the other kind.
                const bool joined = values[0] + values[1] + values[2] + values[3] > 4 * kLevel;
                for (std::int32_t k = 0; k < 4; ++k) {
                    if (inside[k] == joined) continue;
                    const std::int32_t before = edges[(k + 3) % 4];
                    if (joined) link(edges[k], before);
                    else link(before, edges[k]);
                }
                continue;
            }
            std::int32_t entry = -1;
            std::int32_t exit = -1;
            for (std::int32_t k = 0; k < 4; ++k) {
                const bool nextInside = inside[(k + 1) % 4];
                if (!inside[k] && nextInside) entry = edges[k];
                if (inside[k] && !nextInside) exit = edges[k];
            }
            link(entry, exit);
        }
    return next;
}

// Drops each point that lies on the straight way on from the point before
// it to the point after it, as the points along a straight side of the
// shade do: the loop's shape stays, with far fewer points for a page.
void DropStraightPoints(std::vector<TFloatPoint>& loop) {
    const auto straight = [](const TFloatPoint& a, const TFloatPoint& b, const TFloatPoint& c) {
        // Exact for floats: their differences and products fit in a double.
        const double ux = static_cast<double>(b.X) - a.X;
        const double uy = static_cast<double>(b.Y) - a.Y;
        const double vx = static_cast<double>(c.X) - b.X;
        const double vy = static_cast<double>(c.Y) - b.Y;
        return ux * vy - uy * vx == 0 && ux * vx + uy * vy > 0;
    };
    std::vector<TFloatPoint> kept;
    for (std::size_t n = 0; n < loop.size(); ++n) {
        const TFloatPoint& before = kept.empty() ? loop.back() : kept.back();
        if (!straight(before, loop[n], loop[(n + 1) % loop.size()])) kept.push_back(loop[n]);
    }
    loop.swap(kept);
}

}  // namespace

std::vector<std::vector<TFloatPoint>> RegionOutline(const TRegionShade& shade) {
    std::vector<std::vector<TFloatPoint>> loops;
    if (shade.Empty()) return loops;
    std::vector<std::int32_t> next = LinkCells(shade);
    // Each loop starts at its first edge in edge order, so that the same
    // shade gives the same loops.
    for (std::size_t start = 0; start < next.size(); ++start) {
        if (next[start] < 0) continue;
        std::vector<TFloatPoint>& loop = loops.emplace_back();
        auto edge = static_cast<std::int32_t>(start);
        while (next[static_cast<std::size_t>(edge)] >= 0) {
            loop.push_back(Crossing(shade, edge));
            const std::int32_t after = next[static_cast<std::size_t>(edge)];
            next[static_cast<std::size_t>(edge)] = -1;
            edge = after;
        }
        DropStraightPoints(loop);
    }
    return loops;
}

}  // namespace vantorel
