#include "tracer/DomainRecord.h"

#include <cmath>

namespace vantorel {
namespace {

// The trace step is the diagonal divided by twice the panel size.
constexpr double kStepsPerDiagonal = 2.0 * kPanelSize;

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

void TDomainRecord::PlaceAxes() {
    for (int a = 0; a < 2; ++a) AxesPoint[a] = MinCorner[a] < 0 && MaxCorner[a] > 0 ? 0.0 : MidPoint[a];
    AxesPixel = FromDomainToPanel(AxesPoint);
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

bool TDomainRecord::InRange2DLine(double& margin, const DomainPoint& point) const {
    const double dx = HalfExtent[0] - std::fabs(point[0] - MidPoint[0]);
    const double dy = HalfExtent[1] - std::fabs(point[1] - MidPoint[1]);
    margin = dy > dx ? dx : dy;
    return margin >= 0;
}

}  // namespace vantorel
