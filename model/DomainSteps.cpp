#include "model/Drawing.h"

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

bool TDrawing::Pan(double dx, double dy) {
    TDomainRecord next = DomainRecord;
    const DomainPoint shift{-dx / DomainRecord.PanelScale[0], dy / DomainRecord.PanelScale[1]};
    for (int a = 0; a < 2; ++a) {
        next.MinCorner[a] = DomainRecord.MinCorner[a] + shift[a];
        next.MaxCorner[a] = DomainRecord.MaxCorner[a] + shift[a];
    }
    return TakeDomainStep(next);
}

bool TDrawing::Zoom(double dx, double dy) {
    TDomainRecord next = DomainRecord;
    const DomainPoint factor{(kPanelSize - kZoomPerPixel * dx) / kPanelSize,
                             (kPanelSize + kZoomPerPixel * dy) / kPanelSize};
    for (int a = 0; a < 2; ++a) {
        next.MaxCorner[a] = DomainRecord.HalfExtent[a] * factor[a] + DomainRecord.MidPoint[a];
        next.MinCorner[a] = DomainRecord.MidPoint[a] - DomainRecord.HalfExtent[a] * factor[a];
    }
    return TakeDomainStep(next);
}

bool TDrawing::TakeDomainStep(TDomainRecord next) {
    next.SetBasicData();
    // A zoom step of 176 pixels or more to the right or upwards would make a
    // range empty or inverted, and far zooms run out of precision or range.
    if (!Valid || !IsShowable(next)) return false;
    DomainRecord = next;
    MarkAllForRetrace();
    return true;
}

}  // namespace vantorel
