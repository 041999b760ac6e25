#include "model/FieldValue.h"

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/ConstantFields.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel {

double FieldValue(const std::string& text) {
    TFunctionParserBytes_64 parser;
    parser.Parse(text, "", "");
    const double value = FiniteConstant(parser);
    TFormulaDefinedness definedness;
    definedness.Load(ByteSpan(parser.PostfixCode.data(), parser.PostfixCode.size()), parser.ConstTable.data());
    // A constant has no variables: any point will do.
    if (!definedness.IsDefinedAt({0, 0})) throw Error(kNotDefined);
    return value;
}

double NamedFieldValue(const std::string& text, const std::string& name) {
    try {
        return FieldValue(text);
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
}

}  // namespace vantorel
