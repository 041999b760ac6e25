#include "export/PageInput.h"

namespace vantorel {

TPageInput PageInputOf(const TDrawing& drawing, const TDocument& texts) {
    TPageInput input{drawing, {}, {}};
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        input.ParamCaptions[ParameterOfField(field)] = texts.Fields[field];
    }
    for (std::int32_t k = 0; k < kDomainFields; ++k) input.DomainCaptions[k] = texts.Fields[kFirstDomainField + k];
    return input;
}

}  // namespace vantorel
