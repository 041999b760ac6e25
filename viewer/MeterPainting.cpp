#include "model/FormulaLooks.h"
#include "viewer/FVantorel2D.h"
#include "model/MeterScale.h"
#include "model/MeterTip.h"
#include "model/ParameterNames.h"
#include "viewer/ParameterTags.h"

namespace vantorel {
namespace {

constexpr TColor32 kMeterBackground = 0xFFFFE8B0;
// Dark enough to show on the cream, and apart from the formulas' colours
// and the grey cursor.
constexpr TColor32 kCommonGuideColor = 0xFF404040;
constexpr TColor32 kCursorColor = 0xFF7F7F7F;
// The guide line is rows 6 and 7; the cursor two columns wide over rows 2..12.
constexpr std::int32_t kGuideTop = 6;
constexpr std::int32_t kCursorTop = 2;
constexpr std::int32_t kCursorEnd = 13;
// A range's steps tick the guide line from below, rows 8 and 9.
constexpr std::int32_t kTickTop = 8;
constexpr std::int32_t kTickEnd = 10;

}  // namespace

void TVantorel2D::PaintMeter(TPaintBox32& meter) {
    if (!IsMeter(meter)) return;
    const TParamAddress a = AddressOfTag(meter.Tag);

    TBitmap32& buffer = meter.Buffer;
    buffer.Clear(kMeterBackground);
    buffer.DrawMode = TDrawMode::Opaque;
    buffer.PenColor = a.Group == 1 ? kCommonGuideColor : ScreenColour(Workspace.Looks(), a.Group - 1);
    for (std::int32_t row = kGuideTop; row <= kGuideTop + 1; ++row) {
        buffer.MoveTo(0, row);
        buffer.LineTo(kMeterWidth, row);
    }
    if (const std::optional<TParameterRange>& range = Workspace.Range(a))
        for (const std::int32_t column : RangeTicks(*range)) {
            buffer.MoveTo(column, kTickTop);
            buffer.LineTo(column, kTickEnd);
        }
    buffer.PenColor = kCursorColor;
    for (std::int32_t column = MeterPos(a); column <= MeterPos(a) + 1; ++column) {
        buffer.MoveTo(column, kCursorTop);
        buffer.LineTo(column, kCursorEnd);
    }
    meter.setToolTip(QString::fromStdString(MeterTip(ParameterName(a), Workspace.Range(a))));
    meter.Invalidate();
}

}  // namespace vantorel
