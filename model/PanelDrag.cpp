#include "model/PanelDrag.h"

#include <cstdint>
#include <cstdlib>

namespace vantorel {
namespace {

// A press this close to an axis, within three pixels, grips the axis.
constexpr std::int64_t kAxisGrip = 4;
// Within this many pixels of the crossing on both axes a press pans: a drag
// started at the origin, where the eye goes, moves the picture, not an axis.
constexpr std::int64_t kCrossingReach = 12;

std::int64_t Distance(std::int32_t a, std::int32_t b) { return std::llabs(std::int64_t{a} - b); }

}  // namespace

TPanelDrag PanelDragAt(const TDomainRecord& domain, const TPoint& pixel, bool ctrl, bool shift) {
    if (ctrl) return TPanelDrag::Pan;
    if (shift) return TPanelDrag::Zoom;
    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint());
    const std::int64_t fromVertical = Distance(pixel.X, axes.X);
    const std::int64_t fromHorizontal = Distance(pixel.Y, axes.Y);
    if (fromVertical < kCrossingReach && fromHorizontal < kCrossingReach) return TPanelDrag::Pan;
    if (fromHorizontal < kAxisGrip) return TPanelDrag::MoveXAxis;
    if (fromVertical < kAxisGrip) return TPanelDrag::MoveYAxis;
    return TPanelDrag::Pan;
}

}  // namespace vantorel
