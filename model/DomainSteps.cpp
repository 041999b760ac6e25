#include "model/Drawing.h"
#include "model/EqualScales.h"

#include <variant>

namespace vantorel {
namespace {

// A zoom step changes a range by 3/528 of its size per pixel.
constexpr double kZoomPerPixel = 3.0;

// Whether the panel can show the domain: each range non-empty and not
// inverted, and of a size that can be drawn.
bool IsShowable(const TDomainRecord& domain) {
    for (int a = 0; a < 2; ++a)
        if (!(domain.Extent[a] > 0.0)) return false;
    return *domain.SizeProblem() == '\0';
}

}  // namespace

bool TDrawing::StepView(const TViewStep& step) {
    return std::visit([this](const auto& kind) { return TakeViewStep(kind); }, step);
}

bool TDrawing::TakeViewStep(const TPanStep& step) {
    TDomainRecord next = Domain;
    const DomainPoint shift{-step.Dx / Domain.PanelScale[0], step.Dy / Domain.PanelScale[1]};
    for (int a = 0; a < 2; ++a) {
        next.MinCorner[a] = Domain.MinCorner[a] + shift[a];
        next.MaxCorner[a] = Domain.MaxCorner[a] + shift[a];
    }
    return TakeDomainStep(next);
}

bool TDrawing::TakeViewStep(const TZoomStep& step) {
    TDomainRecord next = Domain;
    DomainPoint factor{(kPanelSize - kZoomPerPixel * step.Dx) / kPanelSize, (kPanelSize + kZoomPerPixel * step.Dy) / kPanelSize};
    // Locked scales follow both moves at once: a diagonal drag right and up
    // zooms in by both factors.
    if (ScalesLocked) factor[0] = factor[1] = factor[0] * factor[1];
    for (int a = 0; a < 2; ++a) {
        next.MaxCorner[a] = Domain.HalfExtent[a] * factor[a] + Domain.MidPoint[a];
        next.MinCorner[a] = Domain.MidPoint[a] - Domain.HalfExtent[a] * factor[a];
    }
    return TakeDomainStep(next);
}

bool TDrawing::TakeDomainStep(TDomainRecord next) {
    next.SetBasicData();
    if (ScalesLocked) next = WithEqualScales(next);
    // A zoom step of 176 pixels or more to the right or upwards would make a
    // range empty or inverted, and far zooms run out of precision or range.
    if (!CurvesValid || !IsShowable(next)) return false;
    Domain = next;
    MarkAllForRetrace();
    Modified = true;
    return true;
}

}  // namespace vantorel
