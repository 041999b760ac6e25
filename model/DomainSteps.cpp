#include "model/Drawing.h"
#include "model/EqualScales.h"

#include <variant>

namespace vantorel {
namespace {

// A zoom step changes a range by 3/528 of its size per pixel.
constexpr double kZoomPerPixel = 3.0;

}  // namespace

bool TDrawing::StepView(const TViewStep& step) {
    return std::visit([this](const auto& kind) { return TakeViewStep(kind); }, step);
}

bool TDrawing::TakeViewStep(const TPanStep& step) {
    const TDomainRecord& domain = DomainRecord;
    const DomainPoint shift{-step.Dx / domain.PanelScale()[0], step.Dy / domain.PanelScale()[1]};
    DomainPoint minCorner{};
    DomainPoint maxCorner{};
    for (int a = 0; a < 2; ++a) {
        minCorner[a] = domain.MinCorner()[a] + shift[a];
        maxCorner[a] = domain.MaxCorner()[a] + shift[a];
    }
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::TakeViewStep(const TZoomStep& step) {
    const TDomainRecord& domain = DomainRecord;
    DomainPoint factor{(kPanelSize - kZoomPerPixel * step.Dx) / kPanelSize,
                       (kPanelSize + kZoomPerPixel * step.Dy) / kPanelSize};
    // Locked scales follow both moves at once: a diagonal drag right and up
    // zooms in by both factors.
    if (ScalesLocked) factor[0] = factor[1] = factor[0] * factor[1];
    DomainPoint minCorner{};
    DomainPoint maxCorner{};
    for (int a = 0; a < 2; ++a) {
        maxCorner[a] = domain.HalfExtent()[a] * factor[a] + domain.MidPoint()[a];
        minCorner[a] = domain.MidPoint()[a] - domain.HalfExtent()[a] * factor[a];
    }
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::TakeDomainStep(const DomainPoint& minCorner, const DomainPoint& maxCorner) {
    TDomainRecord next = DomainRecord.WithCorners(minCorner, maxCorner);
    if (ScalesLocked) next = WithEqualScales(next);
    // A zoom step of 176 pixels or more to the right or upwards would make a
    // range empty or inverted, and far zooms run out of precision or range.
    if (!Valid || next.Problem()) return false;
    DomainRecord = next;
    MarkAllForRetrace();
    return true;
}

}  // namespace vantorel
