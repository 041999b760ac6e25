#include "export/PageStills.h"

#include <memory>

#include "export/ExportPage.h"
#include "model/FieldText.h"

namespace vantorel {

TStillPainterMaker PageStills(const TDocument& texts, const TPageSettings& settings, TParamAddress moving) {
    return [texts, settings, moving] {
        // Each worker lays out and paints its pages with fonts of its own.
        auto page = std::make_shared<TExportPage>();
        return TStillPainter([texts, settings, moving, page](const TDrawing& drawing, double value) {
            TPageInput input = PageInputOf(drawing, texts);
            input.ParamCaptions[moving] = RoundTripText(value);
            page->Compose(input, settings);
            return page->theBm->View().copy();
        });
    };
}

}  // namespace vantorel
