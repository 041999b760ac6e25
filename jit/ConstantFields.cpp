#include "jit/ConstantFields.h"

#include <cmath>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/ValueCode.h"

namespace vantorel {
namespace {

// The value code of one constant formula, unmapped when it goes.
struct ConstantCode {
    CodeBuffer Buffer;
    CodeEntry Entry;

    // Runs during unwinding too, when compilation throws, so an Error must not leave it: a second
    // exception there would end the process.
    ~ConstantCode() {
        try {
            ReleaseCode(Buffer, Entry);
        } catch (const Error&) {
            // Nothing more can be done for a mapping the system will not release.
        }
    }
};

double ValueOfParsed(const TFunctionParserBytes_64& parser) {
    ConstantCode code;
    CompileValueCode({parser.PostfixCode, parser.ConstTable.data(), parser.NumVars}, code.Buffer, code.Entry);
    // The second argument is the index of the last input element, so an empty input gives -1. The
    // code reads the parser's own table, which outlives this call.
    return code.Entry(nullptr, -1);
}

}  // namespace

void EvaluateConstant(const std::string& text, double& value) {
    value = 0.0;
    TFunctionParserBytes_64 parser;
    parser.Parse(text, "", "");
    value = ValueOfParsed(parser);
}

double FiniteConstant(const TFunctionParserBytes_64& parsed) {
    const double value = ValueOfParsed(parsed);
    if (!std::isfinite(value)) throw Error(kNotFinite);
    return value;
}

double FiniteConstant(const std::string& text) {
    TFunctionParserBytes_64 parser;
    parser.Parse(text, "", "");
    return FiniteConstant(parser);
}

}  // namespace vantorel
