#include "export/PageInput.h"

#include <array>

#include "model/ViewBoundText.h"

namespace vantorel {

TPageInput PageInputOf(const TDrawing& drawing, const TDocument& texts) {
    TPageInput input{drawing, {}, {}};
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        input.ParamCaptions[ParameterOfField(field)] = texts.Fields[field];
    }
    const TDomainRecord& domain = drawing.Domain();
    const std::array<double, kDomainFields> bounds{domain.MinCorner()[0], domain.MaxCorner()[0], domain.MinCorner()[1],
                                                   domain.MaxCorner()[1]};
    for (std::int32_t k = 0; k < kDomainFields; ++k) {
        // A pixel of the bound's axis: x for the first two, y for the others.
        const double pixel = domain.Extent()[k / 2] / kPanelSize;
        input.DomainCaptions[k] = ViewBoundText(texts.Fields[kFirstDomainField + k], bounds[k], pixel);
    }
    return input;
}

}  // namespace vantorel
