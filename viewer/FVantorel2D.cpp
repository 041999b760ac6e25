#include "viewer/FVantorel2D.h"

#include "jit/ConstantFields.h"
#include "viewer/MeterScale.h"

namespace vantorel {
namespace {

// The light cream of the window and the meters.
constexpr TColor kWindowColor = 0xB0E8FF;
// Parameter fields show their values with this many characters.
constexpr std::int32_t kParamTextLength = 7;

}  // namespace

// The controls exist with their settings by now; every other field starts at
// its declared value (no formula, nothing drawn, the document modified).
void TVantorel2D::FormCreate() { SetColor(kWindowColor); }

void TVantorel2D::FormShow() {
    Drawing.TakeRandomParameters(Random);
    for (const TParamAddress a : kParametersInOrder) ShowParameter(a);
    OpenStartDocument();
}

void TVantorel2D::ShowParameter(TParamAddress a) {
    const double value = ParamValue(a);
    MeterPos(a) = MeterColumn(value);
    std::string text;
    FormatCut(text, kParamTextLength, value);
    ParamEdit(a).SetText(text);
    PaintMeter(ParamMeter(a));
}

void TVantorel2D::Inform(const std::string& message) { InfoBar->SetText(message); }

}  // namespace vantorel
