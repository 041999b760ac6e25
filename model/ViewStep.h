#pragma once

#include <variant>

#include "common/Points.h"

namespace vantorel {

// The steps of the view that the user takes, by drag, wheel, keys or menu.
// The drawing takes or refuses each alike (TDrawing::StepView), and the
// workspace shows and traces each one taken.

// One move of a panel drag by (Dx, Dy) pixels: the domain moves with the
// content under the pointer.
struct TPanStep {
    double Dx;
    double Dy;
};

// One move of a zoom drag by (Dx, Dy) pixels: the domain scales about its
// middle (to the right shrinks the x range, downwards widens the y range).
struct TZoomStep {
    double Dx;
    double Dy;
};

// The domain scaled by kZoomPerNotch^Notches about the point under Pixel,
// which stays under it (positive notches zoom in).
struct TZoomAtStep {
    TPoint Pixel;
    double Notches;
};

// The view moved by tenths of its width and height (positive: to the
// right and upwards).
struct TPanViewStep {
    double TenthsX;
    double TenthsY;
};

// Back to the home corners of the last good Draw, the axes with them.
struct TResetViewStep {};

// The rectangle between two panel pixels shown on the whole panel.
struct TZoomToBoxStep {
    TPoint Corner;
    TPoint Opposite;
};

// Zoom to Fit: every shown formula's curves, with a margin.
struct TFitCurvesStep {};

// The Standard View: -10..10 on both axes.
struct TStandardViewStep {};

using TViewStep = std::variant<TPanStep, TZoomStep, TZoomAtStep, TPanViewStep, TResetViewStep, TZoomToBoxStep,
                               TFitCurvesStep, TStandardViewStep>;

}  // namespace vantorel
