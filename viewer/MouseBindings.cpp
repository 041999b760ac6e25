#include "viewer/FVantorel2D.h"

namespace vantorel {

// Moves go through the coalesced moves; a press or release first handles
// the move still waiting, so that nothing overtakes it.
void TVantorel2D::BindMouseHandlers() {
    const auto post = [this](TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
        Moves.Post(sender, shift, x, y);
    };
    CurvesBox->OnMouseDown = [this](TPaintBox32&, TMouseButton button, TShiftState shift, std::int32_t x,
                                    std::int32_t y) {
        Moves.Flush();
        OnMouseDown(button, shift, x, y);
    };
    CurvesBox->OnMouseMove = post;
    CurvesBox->OnMouseUp = [this](TPaintBox32&, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
        Moves.Flush();
        OnMouseUp();
    };
    CurvesBox->OnMouseWheel = [this](TPaintBox32&, TShiftState shift, std::int32_t x, std::int32_t y,
                                     std::int32_t deltaX, std::int32_t deltaY) {
        Moves.Flush();
        OnMouseWheel(shift, x, y, deltaX, deltaY);
    };
    CurvesBox->OnKeyDown = [this](TPaintBox32&, int key) { return OnPanelKey(key); };
    for (const TParamAddress a : kParametersInOrder) {
        TPaintBox32& meter = ParamMeter(a);
        meter.OnMouseDown = [this](TPaintBox32& sender, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
            Moves.Flush();
            OnMouseDownInCursors(sender);
        };
        meter.OnMouseMove = post;
        meter.OnMouseUp = [this](TPaintBox32& sender, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
            Moves.Flush();
            OnMouseUpInCursors(sender);
        };
    }
}

void TVantorel2D::HandleMove(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
    if (&sender == CurvesBox)
        OnMouseMove(x, y);
    else
        OnMouseMoveInCursors(sender, shift, x, y);
}

}  // namespace vantorel
