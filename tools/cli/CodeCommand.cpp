#include <cstdio>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/FormulaCode.h"
#include "common/Error.h"

namespace vantorel::cli {

std::string CodeCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"kind"}, 1);
    const std::string kind = arguments.Option("kind", "value");
    if (kind != "value") throw Error("Unknown code kind " + kind);
    const FormulaCode code(arguments.Positional[0]);
    std::string bytes;
    for (std::int32_t i = 0; i < code.Buffer.Window.Count(); ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : " %02X", code.Buffer.Mapping[i]);
        bytes += pair;
    }
    return "{\"size\":" + std::to_string(code.Buffer.Size) +
           ",\"length\":" + std::to_string(code.Buffer.Window.Count()) + ",\"bytes\":\"" + bytes +
           "\"}";
}

}  // namespace vantorel::cli
