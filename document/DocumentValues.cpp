#include "document/DocumentValues.h"

#include <array>

#include "common/Error.h"
#include "model/FieldValue.h"
#include "model/FormulaPieces.h"
#include "model/ParameterNames.h"

namespace vantorel {
namespace {

constexpr std::array<const char*, kDomainFields> kDomainFieldNames{"x minimum", "x maximum", "y minimum",
                                                                  "y maximum"};

std::string FieldNameOf(std::int32_t field) {
    return field < kFirstParameterField ? kDomainFieldNames[field - kFirstDomainField]
                                        : ParameterName(ParameterOfField(field));
}

}  // namespace

void CheckDocumentValues(const TDocument& document, const TFieldLines& lineOf) {
    for (std::int32_t field = kFirstDomainField; field < kDocumentFields; ++field) {
        const std::string& text = document.Fields[field];
        try {
            FieldValue(field < kFirstParameterField ? TrimControls(text) : text);
        } catch (const Error& error) {
            throw Error("line " + std::to_string(lineOf[field]) + " (" + FieldNameOf(field) + "): " + error.what());
        }
    }
}

TParameterTable DocumentParameterValues(const TDocument& document) {
    TParameterTable values;
    for (const TParamAddress a : kParametersInOrder)
        values.Value(a.Group, a.Index) = FieldValue(document.Fields[FieldOfParameter(a)]);
    return values;
}

}  // namespace vantorel
