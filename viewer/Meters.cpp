#include "common/Error.h"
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
    // Past either end of the meter the drag holds the cursor at that end,
    // so a quick drag out of the meter still reaches the end value.
    const std::int32_t column = DragColumn(X);
    if (!Dragging(a) || column == MeterPos(a)) return;
    MoveMeterCursor(sender, ColumnStop(a, column));
}

bool TVantorel2D::OnKeyInMeter(TPaintBox32& sender, int key) {
    if (!IsMeter(sender)) return false;
    const TParamAddress a = AddressOfTag(sender.Tag);
    const std::optional<TParameterRange>& range = Workspace.Range(a);
    TMeterStop stop;
    // Home and End set the end value itself; the others move the cursor, so
    // a value beyond the meter stays until it does.
    bool toEnd = false;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Down: stop = ColumnStop(a, StepMeterColumn(MeterPos(a), -1)); break;
        case Qt::Key_Right:
        case Qt::Key_Up: stop = ColumnStop(a, StepMeterColumn(MeterPos(a), 1)); break;
        case Qt::Key_PageUp: stop = PagedMeterStop(MeterPos(a), ParamValue(a), range, 1); break;
        case Qt::Key_PageDown: stop = PagedMeterStop(MeterPos(a), ParamValue(a), range, -1); break;
        case Qt::Key_Home:
        case Qt::Key_End:
            stop = MeterEndStop(range, key == Qt::Key_End);
            toEnd = true;
            break;
        default: return false;
    }
    // Where the key leads nowhere new it is used up, and nothing changes.
    const bool moves = toEnd ? stop != TMeterStop{MeterPos(a), ParamValue(a)} : stop.Column != MeterPos(a);
    if (moves) MoveMeterCursor(sender, stop);
    return true;
}

TMeterStop TVantorel2D::ColumnStop(TParamAddress a, std::int32_t column) const {
    return {column, ColumnValue(column, Workspace.Range(a))};
}

void TVantorel2D::MoveMeterCursor(TPaintBox32& sender, const TMeterStop& stop) {
    // Another column is another value, and a change of the document; the
    // cursor follows the value, as the workspace tells of it.
    Workspace.SetParameter(AddressOfTag(sender.Tag), stop.Value);
}

void TVantorel2D::AskMeterRange(TPaintBox32& sender) {
    if (!IsMeter(sender)) return;
    const TParamAddress a = AddressOfTag(sender.Tag);
    const std::optional<TParameterRange>& range = Workspace.Range(a);
    TRangeFields fields = range ? TRangeFields{range->Texts.Min, range->Texts.Max, range->Texts.Step}
                                : TRangeFields{"0", "2pi", ""};
    const std::string title = "Range of " + ParameterName(a);
    // A range refused is told, naming the field at fault, and the dialog
    // opens again on what was typed.
    for (;;) {
        const TRangeAnswer answer = Desktop.AskRange(title, fields);
        if (answer == TRangeAnswer::Cancel) return;
        if (answer == TRangeAnswer::Clear) {
            Workspace.SetRange(a, std::nullopt);
            return;
        }
        const TRangeTexts texts{fields.Min, fields.Max, fields.Step};
        try {
            ReadRange(texts);
        } catch (const Error& error) {
            Desktop.Beep();
            Desktop.ShowMessage(title + ": " + error.what());
            continue;
        }
        Workspace.SetRange(a, texts);
        return;
    }
}

// A release on any meter ends every meter's drag.
void TVantorel2D::OnMouseUpInMeter(TPaintBox32&) { MeterDrags = {}; }

}  // namespace vantorel
