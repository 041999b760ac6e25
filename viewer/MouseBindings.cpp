#include "viewer/FVantorel2D.h"

namespace vantorel {

// Moves go through the coalesced moves; a press or release first handles
// the move still waiting, so that nothing overtakes it. What a drag changes,
// from press to release, is one step of the history, as is a key's step and
// a burst of wheel notches.
void TVantorel2D::BindMouseHandlers() {
    const auto post = [this](TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
        Moves.Post(sender, shift, x, y);
    };
    CurvesBox->OnMouseDown = [this](TPaintBox32&, TMouseButton button, TShiftState shift, std::int32_t x,
                                    std::int32_t y) {
        Moves.Flush();
        Workspace.BeginStep();
        OnMouseDown(button, shift, x, y);
    };
    CurvesBox->OnMouseMove = post;
    CurvesBox->OnMouseUp = [this](TPaintBox32&, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
        Moves.Flush();
        OnMouseUp();
        Workspace.EndStep();
    };
    CurvesBox->OnMouseLeave = [this](TPaintBox32&) {
        Moves.Flush();
        Pointer.reset();
    };
    CurvesBox->OnMouseWheel = [this](TPaintBox32&, TShiftState shift, std::int32_t x, std::int32_t y,
                                     std::int32_t deltaX, std::int32_t deltaY) {
        Moves.Flush();
        AsHistoryStep([&] { OnMouseWheel(shift, x, y, deltaX, deltaY); }, true);
    };
    CurvesBox->OnKeyDown = [this](TPaintBox32&, int key) {
        bool used = false;
        AsHistoryStep([&] { used = OnPanelKey(key); });
        return used;
    };
    for (const TParamAddress a : kParametersInOrder) {
        TPaintBox32& meter = ParamMeter(a);
        meter.OnMouseDown = [this](TPaintBox32& sender, TMouseButton button, TShiftState, std::int32_t, std::int32_t) {
            Moves.Flush();
            // The right button is the meter's menu, no drag.
            if (button == TMouseButton::Right) {
                AskMeterRange(sender);
                return;
            }
            // A play stops where it is, as a step of its own, before the drag's.
            StopPlayOf(sender);
            Workspace.BeginStep();
            OnMouseDownInMeter(sender);
        };
        meter.OnMouseMove = post;
        meter.OnMouseUp = [this](TPaintBox32& sender, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
            Moves.Flush();
            OnMouseUpInMeter(sender);
            Workspace.EndStep();
        };
        meter.OnKeyDown = [this](TPaintBox32& sender, int key) {
            Moves.Flush();
            StopPlayOf(sender);
            bool used = false;
            AsHistoryStep([&] { used = OnKeyInMeter(sender, key); });
            return used;
        };
    }
}

void TVantorel2D::HandleMove(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
    if (&sender == CurvesBox)
        OnMouseMove(x, y);
    else
        OnMouseMoveInMeter(sender, shift, x, y);
}

}  // namespace vantorel
