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

}  // namespace

void TDomainRecord::SetBasicData() {
    for (int a = 0; a < 2; ++a) {
        Extent[a] = MaxCorner[a] - MinCorner[a];
        MidPoint[a] = (MaxCorner[a] + MinCorner[a]) * 0.5;
        HalfExtent[a] = Extent[a] * 0.5;
    }
    Diagonal = std::hypot(Extent[0], Extent[1]);
    TraceStep = Diagonal / kStepsPerDiagonal;
    PanelOffset = {(-MinCorner[0]) * kPanelSize / Extent[0],
                   MinCorner[1] * kPanelSize / Extent[1] + kPanelSize};
    PanelScale = {kPanelSize / Extent[0], kPanelSize / Extent[1]};
}

const char* TDomainRecord::SizeProblem() const {
    const char* tooSmall[2] = {kXRangeTooSmall, kYRangeTooSmall};
    const char* tooLarge[2] = {kXRangeTooLarge, kYRangeTooLarge};
    const char* belowPrecision[2] = {kXRangeBelowPrecision, kYRangeBelowPrecision};
    for (int a = 0; a < 2; ++a) {
        if (!std::isfinite(Extent[a]) || !std::isfinite(PanelScale[a]) || !std::isfinite(PanelOffset[a]) ||
            !std::isfinite(MinCorner[a]) || !std::isfinite(MaxCorner[a]))
            return Extent[a] > 0 && !std::isfinite(PanelScale[a]) ? tooSmall[a] : tooLarge[a];
        // A pixel, and a trace step, must be a normal number, or the tracer's
        // cells and the panel map lose all precision.
        if (!(Extent[a] / (2.0 * kPanelSize) >= DBL_MIN)) return tooSmall[a];
        // Far from 0 the doubles are coarser: a pixel there must still hold
        // enough of them.
        if (!(Extent[a] / kPanelSize >= kDoublesPerPixel * DoubleSpacingAt(MinCorner[a], MaxCorner[a])))
            return belowPrecision[a];
    }
    // Two finite ranges whose diagonal overflows: the larger is too large.
    if (!std::isfinite(Diagonal)) return Extent[0] >= Extent[1] ? tooLarge[0] : tooLarge[1];
    return "";
}

std::optional<TDomainProblem> DomainProblem(const DomainPoint& minCorner, const DomainPoint& maxCorner) {
    // Written as "not below" so that a bound that is not a number fails too.
    if (!(minCorner[0] < maxCorner[0])) return TDomainProblem{0, kEmptyXRange};
    if (!(minCorner[1] < maxCorner[1])) return TDomainProblem{1, kEmptyYRange};
    TDomainRecord domain;
    domain.MinCorner = minCorner;
    domain.MaxCorner = maxCorner;
    domain.SetBasicData();
    const char* problem = domain.SizeProblem();
    if (*problem == '\0') return std::nullopt;
    const bool x = problem == std::string_view(kXRangeTooSmall) || problem == std::string_view(kXRangeTooLarge) ||
                   problem == std::string_view(kXRangeBelowPrecision);
    return TDomainProblem{x ? 0 : 1, problem};
}

void TDomainRecord::PlaceAxes() {
    for (int a = 0; a < 2; ++a) AxesPoint[a] = MinCorner[a] < 0 && MaxCorner[a] > 0 ? 0.0 : MidPoint[a];
    AxesPixel = FromDomainToPanel(AxesPoint);
    AxisDragged = {};
}

TPoint TDomainRecord::FromDomainToPanel(const DomainPoint& point) const {
    // nearbyint rounds halves to even in the default rounding mode.
    return {static_cast<std::int32_t>(std::nearbyint(PanelScale[0] * point[0] + PanelOffset[0])),
            static_cast<std::int32_t>(std::nearbyint(PanelOffset[1] - PanelScale[1] * point[1]))};
}

TFloatPoint TDomainRecord::FromDomainToPanelF(const DomainPoint& point) const {
    return {static_cast<float>(PanelScale[0] * point[0] + PanelOffset[0]),
            static_cast<float>(PanelOffset[1] - PanelScale[1] * point[1])};
}

DomainPoint TDomainRecord::FromPanelToDomain(const TPoint& pixel) const {
    return {(pixel.X - PanelOffset[0]) / PanelScale[0], (PanelOffset[1] - pixel.Y) / PanelScale[1]};
}

DomainPoint TDomainRecord::FromPanelToDomain(double x, double y) const {
    return {MinCorner[0] + x / PanelScale[0], MaxCorner[1] - y / PanelScale[1]};
}

bool TDomainRecord::InRange2DLine(double& margin, const DomainPoint& point) const {
    // Each distance in quarters of its axis's half extent, the trace frame's
    // unit, so that the margin means the same part of the panel on both
    // axes however the domain is stretched.
    const double dx = (HalfExtent[0] - std::fabs(point[0] - MidPoint[0])) / (HalfExtent[0] / kFrameHalfSide);
    const double dy = (HalfExtent[1] - std::fabs(point[1] - MidPoint[1])) / (HalfExtent[1] / kFrameHalfSide);
    margin = dy > dx ? dx : dy;
    return margin >= 0;
}

}  // namespace vantorel
