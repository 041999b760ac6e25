#include "model/BoundaryPixels.h"

#include <algorithm>
#include <cmath>

#include "model/DomainRecord.h"

namespace vantorel {
namespace {

// Pixels within this distance of the boundary, along each axis, are
// marked: the pixels it crosses and a margin for the traced points, which
// lie on the curve to a small part of a pixel, and the chords between them.
constexpr double kReach = 0.25;
// Segments are marked in pieces this long at most along their longer axis,
// each by the box round it: a traced step is a single piece.
constexpr double kPieceLength = 1.0;
// Segments are cut along their longer axis to the panel widened by the
// reach, so that a polyline far outside it costs nothing.
constexpr double kClipLow = -kReach - 1.0;
constexpr double kClipHigh = kPanelSize + kReach + 1.0;

// The pixel index of panel coordinate p, held to -1..kPanelSize so that a
// coordinate far off the panel still converts.
std::int32_t PixelOf(double p) {
    return static_cast<std::int32_t>(std::floor(std::clamp(p, -1.0, static_cast<double>(kPanelSize))));
}

// Marks the pixels that meet the box from (x0, y0) to (x1, y1) widened by
// the reach, edges included.
void MarkBox(std::span<std::uint8_t> marks, double x0, double y0, double x1, double y1) {
    const std::int32_t iFirst = std::max(0, PixelOf(std::min(x0, x1) - kReach));
    const std::int32_t iLast = std::min(kPanelSize - 1, PixelOf(std::max(x0, x1) + kReach));
    const std::int32_t jFirst = std::max(0, PixelOf(std::min(y0, y1) - kReach));
    const std::int32_t jLast = std::min(kPanelSize - 1, PixelOf(std::max(y0, y1) + kReach));
    for (std::int32_t j = jFirst; j <= jLast && iFirst <= iLast; ++j) {
        const auto row = marks.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(j) * kPanelSize);
        std::fill(row + iFirst, row + iLast + 1, std::uint8_t{1});
    }
}

// Walks the segment along its longer axis from where it enters the widened
// panel to where it leaves, the other coordinate taken from the end it
// starts at: a far end then does not take the digits of the part on the
// panel.
void MarkSegment(std::span<std::uint8_t> marks, const TFloatPoint& from, const TFloatPoint& to) {
    if (!std::isfinite(from.X) || !std::isfinite(from.Y) || !std::isfinite(to.X) || !std::isfinite(to.Y)) return;
    const bool alongX = std::fabs(static_cast<double>(to.X) - from.X) >= std::fabs(static_cast<double>(to.Y) - from.Y);
    double a0 = alongX ? from.X : from.Y;
    double b0 = alongX ? from.Y : from.X;
    double a1 = alongX ? to.X : to.Y;
    double b1 = alongX ? to.Y : to.X;
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    const double low = std::max(a0, kClipLow);
    const double high = std::min(a1, kClipHigh);
    if (low > high) return;
    const double slope = a1 > a0 ? (b1 - b0) / (a1 - a0) : 0.0;
    const auto pieces = std::max(1, static_cast<std::int32_t>(std::ceil((high - low) / kPieceLength)));
    for (std::int32_t p = 0; p < pieces; ++p) {
        const double start = low + (high - low) * p / pieces;
        const double end = low + (high - low) * (p + 1) / pieces;
        const double startB = b0 + (start - a0) * slope;
        const double endB = b0 + (end - a0) * slope;
        if (alongX) MarkBox(marks, start, startB, end, endB);
        else MarkBox(marks, startB, start, endB, end);
    }
}

}  // namespace

void MarkBoundaryPixels(std::span<std::uint8_t> marks, const WireArray& boundary) {
    for (std::int32_t w = 0; w <= boundary.Last; ++w) {
        const Wire& wire = boundary.Wires[static_cast<std::size_t>(w)];
        if (wire.Last == 0) MarkSegment(marks, wire.Points[0], wire.Points[0]);
        for (std::int32_t n = 1; n <= wire.Last; ++n)
            MarkSegment(marks, wire.Points[static_cast<std::size_t>(n - 1)], wire.Points[static_cast<std::size_t>(n)]);
    }
}

}  // namespace vantorel
