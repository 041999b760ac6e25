#include "document/DocumentValues.h"

#include "common/Error.h"
#include "tracer/FieldValue.h"

namespace vantorel {

double ParameterFieldValue(const std::string& text) {
    try {
        return FieldValue(text);
    } catch (const Error& error) {
        throw Error("\"" + text + "\"" + kInvalidParameterText + error.what());
    }
}

TParameterTable DocumentParameterValues(const TDocument& document) {
    TParameterTable values;
    for (const TParamAddress a : kParametersInOrder)
        values.Value(a.Group, a.Index) = ParameterFieldValue(document.Fields[FieldOfParameter(a)]);
    return values;
}

}  // namespace vantorel
