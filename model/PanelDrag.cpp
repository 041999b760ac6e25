#include "model/PanelDrag.h"

#include <cstdint>
#include <cstdlib>

namespace vantorel {
namespace {

// A press on a grip this close to its axis, within three pixels, moves it.
constexpr std::int64_t kAxisGrip = 4;

std::int64_t Distance(std::int32_t a, std::int32_t b) { return std::llabs(std::int64_t{a} - b); }

// Along an axis, whether the place is at one of its ends.
bool AtAxisEnd(std::int32_t along) { return along < kAxisGripLength || along >= kPanelSize - kAxisGripLength; }

// Whether the user dragged the axis across axis a off 0, which lies inside.
bool ZeroMovedOff(const TDomainRecord& domain, int a) {
    return domain.AxisDragged[static_cast<std::size_t>(a)] && domain.AxesPoint[a] != 0.0 && domain.MinCorner[a] < 0.0 &&
           0.0 < domain.MaxCorner[a];
}

}  // namespace

TPanelDrag PanelDragAt(const TDomainRecord& domain, const TPoint& pixel, bool ctrl, bool shift) {
    if (ctrl && shift) return TPanelDrag::ZoomBox;
    if (ctrl) return TPanelDrag::Pan;
    if (shift) return TPanelDrag::Zoom;
    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint);
    const std::int64_t fromVertical = Distance(pixel.X, axes.X);
    const std::int64_t fromHorizontal = Distance(pixel.Y, axes.Y);
    if (fromHorizontal < kAxisGrip && AtAxisEnd(pixel.X)) return TPanelDrag::MoveXAxis;
    if (fromVertical < kAxisGrip && AtAxisEnd(pixel.Y)) return TPanelDrag::MoveYAxis;
    return TPanelDrag::Pan;
}

std::optional<std::int32_t> MovedZeroColumn(const TDomainRecord& domain) {
    if (!ZeroMovedOff(domain, 0)) return std::nullopt;
    return domain.FromDomainToPanel({0.0, domain.AxesPoint[1]}).X;
}

std::optional<std::int32_t> MovedZeroRow(const TDomainRecord& domain) {
    if (!ZeroMovedOff(domain, 1)) return std::nullopt;
    return domain.FromDomainToPanel({domain.AxesPoint[0], 0.0}).Y;
}

}  // namespace vantorel
