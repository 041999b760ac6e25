#include "model/ParameterNames.h"
#include "viewer/FVantorel2D.h"
#include "model/MeterScale.h"
#include "viewer/ParameterTags.h"

namespace vantorel {
bool TVantorel2D::IsMeter(const TPaintBox32& box) {
    const TParamAddress a = AddressOfTag(box.Tag);
    const bool isParameter =
        a.Group >= 1 && a.Group <= kParameterGroups && a.Index >= 1 && a.Index <= ParameterCount(a.Group);
    return isParameter && &ParamMeter(a) == &box;
}

// The cursor does not move on the press, whatever the button: only a move
// sets a value.
void TVantorel2D::OnMouseDownInMeter(TPaintBox32& sender) {
    if (IsMeter(sender)) Dragging(AddressOfTag(sender.Tag)) = true;
}

void TVantorel2D::OnMouseMoveInMeter(TPaintBox32& sender, TShiftState shift, std::int32_t X, std::int32_t) {
    if (!shift.Left || !IsMeter(sender)) return;
    const TParamAddress a = AddressOfTag(sender.Tag);
    // Beyond the meter's columns the value stays where the drag left it.
    if (!(0 < X && X < kMeterWidth) || !Dragging(a) || X == MeterPos(a)) return;
    MoveMeterCursor(sender, X);
}

bool TVantorel2D::OnKeyInMeter(TPaintBox32& sender, int key) {
    if (!IsMeter(sender)) return false;
    std::int32_t steps = 0;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Down: steps = -1; break;
        case Qt::Key_Right:
        case Qt::Key_Up: steps = 1; break;
        default: return false;
    }
    const TParamAddress a = AddressOfTag(sender.Tag);
    const std::int32_t column = StepMeterColumn(MeterPos(a), steps);
    // At either end the key is used up, and nothing changes.
    if (column != MeterPos(a)) MoveMeterCursor(sender, column);
    return true;
}

void TVantorel2D::MoveMeterCursor(TPaintBox32& sender, std::int32_t column) {
    const TParamAddress a = AddressOfTag(sender.Tag);
    MeterPos(a) = column;
    // Another column is another value, and a change of the document.
    MovingMeter = a;
    Workspace.SetParameter(a, ColumnValue(column, Workspace.Range(a)));
    MovingMeter.reset();
    PaintMeter(sender);
}

void TVantorel2D::AskMeterRange(TPaintBox32& sender) {
    if (!IsMeter(sender)) return;
    const TParamAddress a = AddressOfTag(sender.Tag);
    const std::optional<TParameterRange>& range = Workspace.Range(a);
    TRangeFields fields = range ? TRangeFields{range->Texts.Min, range->Texts.Max, range->Texts.Step}
                                : TRangeFields{"0", "2pi", ""};
    const TRangeAnswer answer = Desktop.AskRange("Range of " + ParameterName(a), fields);
    if (answer == TRangeAnswer::Cancel) return;
    Workspace.SetRange(a, answer == TRangeAnswer::Clear ? std::optional<TRangeTexts>()
                                                        : TRangeTexts{fields.Min, fields.Max, fields.Step});
}

// A release on any meter ends every meter's drag.
void TVantorel2D::OnMouseUpInMeter(TPaintBox32&) { MeterDrags = {}; }

}  // namespace vantorel
