#include "model/DomainRecord.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "model/DrawMessages.h"
#include "tracer/TraceFrame.h"

namespace vantorel {
namespace {

// The trace step is the diagonal divided by twice the panel size.
constexpr double kStepsPerDiagonal = 2.0 * kPanelSize;

// The fewest doubles a pixel must span where the domain lies: the tracer
// places points to a small part of a pixel, and the picture is drawn to a
// sixty-fourth of one.
constexpr double kDoublesPerPixel = 64.0;

// Each coordinate at 0 when 0 lies strictly inside the domain on that
// axis, else at the domain's middle.
DomainPoint PlacedAxes(const DomainPoint& minCorner, const DomainPoint& maxCorner) {
    DomainPoint axes{};
    for (int a = 0; a < 2; ++a)
        axes[a] = minCorner[a] < 0 && maxCorner[a] > 0 ? 0.0 : (maxCorner[a] + minCorner[a]) * 0.5;
    return axes;
}

}  // namespace

TDomainRecord::TDomainRecord(const DomainPoint& minCorner, const DomainPoint& maxCorner)
    : TDomainRecord(minCorner, maxCorner, PlacedAxes(minCorner, maxCorner)) {}

TDomainRecord::TDomainRecord(const DomainPoint& minCorner, const DomainPoint& maxCorner, const DomainPoint& axesPoint)
    : Min(minCorner), Max(maxCorner), Axes(axesPoint) {
    for (int a = 0; a < 2; ++a) {
        Size[a] = Max[a] - Min[a];
        Middle[a] = (Max[a] + Min[a]) * 0.5;
        HalfSize[a] = Size[a] * 0.5;
    }
    DiagonalLength = std::hypot(Size[0], Size[1]);
    Step = DiagonalLength / kStepsPerDiagonal;
    Offset = {(-Min[0]) * kPanelSize / Size[0], Min[1] * kPanelSize / Size[1] + kPanelSize};
    Scale = {kPanelSize / Size[0], kPanelSize / Size[1]};
}

TDomainRecord TDomainRecord::WithCorners(const DomainPoint& minCorner, const DomainPoint& maxCorner) const {
    TDomainRecord next(minCorner, maxCorner, Axes);
    next.Dragged = Dragged;
    return next;
}

TDomainRecord TDomainRecord::WithAxesAt(const DomainPoint& point) const {
    TDomainRecord next(Min, Max, point);
    next.Dragged = Dragged;
    return next;
}

TDomainRecord TDomainRecord::WithAxisDraggedTo(int across, double coordinate) const {
    DomainPoint axes = Axes;
    axes[static_cast<std::size_t>(across)] = coordinate;
    TDomainRecord next = WithAxesAt(axes);
    next.Dragged[static_cast<std::size_t>(across)] = true;
    return next;
}

const char* TDomainRecord::SizeProblem() const {
    const char* tooSmall[2] = {kXRangeTooSmall, kYRangeTooSmall};
    const char* tooLarge[2] = {kXRangeTooLarge, kYRangeTooLarge};
    const char* belowPrecision[2] = {kXRangeBelowPrecision, kYRangeBelowPrecision};
    for (int a = 0; a < 2; ++a) {
        if (!std::isfinite(Size[a]) || !std::isfinite(Scale[a]) || !std::isfinite(Offset[a]) ||
            !std::isfinite(Min[a]) || !std::isfinite(Max[a]))
            return Size[a] > 0 && !std::isfinite(Scale[a]) ? tooSmall[a] : tooLarge[a];
        // A pixel, and a trace step, must be a normal number, or the tracer's
        // cells and the panel map lose all precision.
        if (!(Size[a] / (2.0 * kPanelSize) >= DBL_MIN)) return tooSmall[a];
        // Far from 0 the doubles are coarser: a pixel there must still hold
        // enough of them.
        if (!(Size[a] / kPanelSize >= kDoublesPerPixel * DoubleSpacingAt(Min[a], Max[a]))) return belowPrecision[a];
    }
    // Two finite ranges whose diagonal overflows: the larger is too large.
    if (!std::isfinite(DiagonalLength)) return Size[0] >= Size[1] ? tooLarge[0] : tooLarge[1];
    return "";
}

std::optional<TDomainProblem> TDomainRecord::Problem() const {
    // Written as "not below" so that a bound that is not a number fails too.
    if (!(Min[0] < Max[0])) return TDomainProblem{0, kEmptyXRange};
    if (!(Min[1] < Max[1])) return TDomainProblem{1, kEmptyYRange};
    const char* problem = SizeProblem();
    if (*problem == '\0') return std::nullopt;
    const bool x = problem == std::string_view(kXRangeTooSmall) || problem == std::string_view(kXRangeTooLarge) ||
                   problem == std::string_view(kXRangeBelowPrecision);
    return TDomainProblem{x ? 0 : 1, problem};
}

TPoint TDomainRecord::FromDomainToPanel(const DomainPoint& point) const {
    // nearbyint rounds halves to even in the default rounding mode.
    return {static_cast<std::int32_t>(std::nearbyint(Scale[0] * point[0] + Offset[0])),
            static_cast<std::int32_t>(std::nearbyint(Offset[1] - Scale[1] * point[1]))};
}

TFloatPoint TDomainRecord::FromDomainToPanelF(const DomainPoint& point) const {
    return {static_cast<float>(Scale[0] * point[0] + Offset[0]),
            static_cast<float>(Offset[1] - Scale[1] * point[1])};
}

DomainPoint TDomainRecord::FromPanelToDomain(const TPoint& pixel) const {
    return {(pixel.X - Offset[0]) / Scale[0], (Offset[1] - pixel.Y) / Scale[1]};
}

DomainPoint TDomainRecord::FromPanelToDomain(double x, double y) const {
    return {Min[0] + x / Scale[0], Max[1] - y / Scale[1]};
}

bool TDomainRecord::InRange2DLine(double& margin, const DomainPoint& point) const {
    // Each distance in quarters of its axis's half extent, the trace frame's
    // unit, so that the margin means the same part of the panel on both
    // axes however the domain is stretched.
    const double dx = (HalfSize[0] - std::fabs(point[0] - Middle[0])) / (HalfSize[0] / kFrameHalfSide);
    const double dy = (HalfSize[1] - std::fabs(point[1] - Middle[1])) / (HalfSize[1] / kFrameHalfSide);
    margin = dy > dx ? dx : dy;
    return margin >= 0;
}

}  // namespace vantorel
