#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// The keys zoom about the middle of the panel.
constexpr TPoint kPanelCentre{kPanelSize / 2, kPanelSize / 2};

}  // namespace

void TVantorel2D::OnMouseWheel(TShiftState shift, std::int32_t X, std::int32_t Y, std::int32_t deltaX,
                               std::int32_t deltaY) {
    if (deltaX == 0 && deltaY == 0) return;
    TrackPointer(X, Y);
    // Shift turns the wheel sideways; a sideways turn away from the user
    // shows what lies to the left, a tenth of the view per notch.
    if (shift.Shift || deltaY == 0) {
        const double tenths = -static_cast<double>(deltaX + deltaY) / kWheelNotch;
        StepView(TPanViewStep{tenths, 0});
        return;
    }
    // Away from the user zooms in; finer wheels zoom by parts of a notch.
    const double notches = static_cast<double>(deltaY) / kWheelNotch;
    StepView(TZoomAtStep{{X, Y}, notches});
}

bool TVantorel2D::OnPanelKey(int key) {
    const auto pan = [this](double tenthsX, double tenthsY) {
        StepView(TPanViewStep{tenthsX, tenthsY});
        return true;
    };
    const auto zoom = [this](double notches) {
        StepView(TZoomAtStep{kPanelCentre, notches});
        return true;
    };
    switch (key) {
        case Qt::Key_Left: return pan(-1, 0);
        case Qt::Key_Right: return pan(1, 0);
        case Qt::Key_Up: return pan(0, 1);
        case Qt::Key_Down: return pan(0, -1);
        // "=" is "+" without Shift; the keypad's keys arrive as these too.
        case Qt::Key_Plus:
        case Qt::Key_Equal: return zoom(1);
        case Qt::Key_Minus: return zoom(-1);
        default: return false;
    }
}

void TVantorel2D::ResetView() { StepView(TResetViewStep{}); }

void TVantorel2D::ZoomToFit() {
    AsHistoryStep([this] { StepView(TFitCurvesStep{}); });
}

void TVantorel2D::StandardView() {
    AsHistoryStep([this] { StepView(TStandardViewStep{}); });
}

void TVantorel2D::AddZoomItems(QMenu& view) {
    AddMenuItem(view, "Zoom to &Fit", [this] { ZoomToFit(); });
    AddMenuItem(view, "&Standard View", [this] { StandardView(); });
    EqualScalesItem = &AddMenuItem(view, "&Equal Scales (1:1)", [this] {
        Workspace.SetEqualScales(EqualScalesItem->isChecked());
        ShowValuesUnderPointer();
    });
    EqualScalesItem->setCheckable(true);
}

// The pointer stays where it was while the view moves under it.
bool TVantorel2D::StepView(const TViewStep& step) {
    const bool taken = Workspace.StepView(step);
    if (taken) ShowValuesUnderPointer();
    return taken;
}

}  // namespace vantorel
