/*
 * Prints one of the three pieces of code built for a formula as JSON, with its bytes as
 * hexadecimal pairs.
 */
#include <cstdio>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/FormulaCode.h"
#include "common/Error.h"

namespace vantorel::cli {

namespace {

// The result refers into the evaluator, so it is valid only as long as the evaluator lives.
const CodeBuffer& BufferOfKind(const TEvaluatorBytes_64& evaluator, const std::string& kind) {
    if (kind == "value") return evaluator.ValueBuffer;
    if (kind == "first") return evaluator.FirstOrderBuffer;
    if (kind == "second") return evaluator.SecondOrderBuffer;
    throw Error("Unknown code kind " + kind);
}

}  // namespace

std::string CodeCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"kind"}, 1);
    const std::string kind = arguments.Option("kind", "value");
    const FormulaCode code(arguments.Positional[0]);
    const CodeBuffer& buffer = BufferOfKind(code.Evaluator, kind);
    std::string bytes;
    for (std::int32_t i = 0; i < buffer.Window.Count(); ++i) {
        // Room for a space, two digits and the terminating zero. The first pair has no space, so
        // the bytes 0x55 and 0xC3 give "55 C3".
        char pair[4];
        std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : " %02X", buffer.Mapping[i]);
        bytes += pair;
    }
    return "{\"size\":" + std::to_string(buffer.Size) +
           ",\"length\":" + std::to_string(buffer.Window.Count()) + ",\"bytes\":\"" + bytes + "\"}";
}

}  // namespace vantorel::cli
