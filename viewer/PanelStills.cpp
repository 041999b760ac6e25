#include "viewer/PanelStills.h"

#include <memory>

#include "viewer/PanelPainter.h"

namespace vantorel {
namespace {

// One worker's panel: a painter keeps its coverages between stills, and
// every still's curves are new to it.
struct TPanelStill {
    TPanelPainter Painter;
    TBitmap32 Buffer{kPanelSize, kPanelSize};
    std::uint64_t Version = 0;
};

}  // namespace

TStillPainterMaker PanelStills(bool axisNumbers) {
    return [axisNumbers] {
        auto panel = std::make_shared<TPanelStill>();
        return TStillPainter([axisNumbers, panel](const TDrawing& drawing, double) {
            const std::uint64_t version = ++panel->Version;
            panel->Painter.Paint(
                panel->Buffer, drawing, [version](std::int32_t) { return version; }, axisNumbers);
            return panel->Buffer.View().copy();
        });
    };
}

}  // namespace vantorel
