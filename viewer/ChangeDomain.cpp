#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "jit/ConstantFields.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// A bound shows seven characters when negative and six otherwise, so that
// both keep the same digits after the point.
constexpr std::int32_t kNegativeBoundLength = 7;
constexpr std::int32_t kBoundLength = 6;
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

void TVantorel2D::ChangeDomain(std::int32_t X, std::int32_t Y, bool translate) {
    if (!CurvesValid || TPoint{X, Y} == LastMouse) return;
    const double dx = X - LastMouse.X;
    const double dy = Y - LastMouse.Y;
    // The next step measures from the pointer even when this one is refused,
    // so that a drag goes on from where the pointer is.
    LastMouse = {X, Y};

    TDomainRecord& domain = Drawing.Domain;
    TDomainRecord next = domain;
    if (translate) {
        // The content follows the pointer.
        const DomainPoint shift{-dx / domain.PanelScale[0], dy / domain.PanelScale[1]};
        for (int a = 0; a < 2; ++a) {
            next.MinCorner[a] = domain.MinCorner[a] + shift[a];
            next.MaxCorner[a] = domain.MaxCorner[a] + shift[a];
        }
    } else {
        // To the right shrinks the x range, downwards widens the y range.
        const DomainPoint factor{(kPanelSize - kZoomPerPixel * dx) / kPanelSize,
                                 (kPanelSize + kZoomPerPixel * dy) / kPanelSize};
        for (int a = 0; a < 2; ++a) {
            next.MaxCorner[a] = domain.HalfExtent[a] * factor[a] + domain.MidPoint[a];
            next.MinCorner[a] = domain.MidPoint[a] - domain.HalfExtent[a] * factor[a];
        }
    }
    next.SetBasicData();
    // A zoom step of 176 pixels or more to the right or upwards would make a
    // range empty or inverted, and far zooms run out of precision or range.
    if (!IsShowable(next)) return;
    domain = next;
    Modified = true;

    const std::array<std::pair<TEdit*, double>, 4> bounds{{{xMinEdit, domain.MinCorner[0]},
                                                           {xMaxEdit, domain.MaxCorner[0]},
                                                           {yMinEdit, domain.MinCorner[1]},
                                                           {yMaxEdit, domain.MaxCorner[1]}}};
    for (const auto& [edit, bound] : bounds) {
        std::string text;
        FormatCut(text, bound < 0 ? kNegativeBoundLength : kBoundLength, bound);
        edit->SetText(text);
        // The trace below keeps the event loop busy; the bounds must show now.
        edit->repaint();
    }

    for (std::int32_t k = 1; k <= FunctionCount(); ++k) Drawing.Retrace[k - 1] = true;
    ComputeAndDrawCurves();
}

}  // namespace vantorel
