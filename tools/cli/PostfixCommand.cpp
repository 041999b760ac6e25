#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/PostfixText.h"
#include "model/ParameterAddress.h"

namespace vantorel::cli {

std::string PostfixCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"vars", "params"}, 1);
    TFunctionParserBytes_64 parser;
    parser.Parse(arguments.Positional[0], arguments.Option("vars", "xy"), arguments.Option("params", kParameterLetters));

    std::string used;
    for (int c = 0; c < 256; ++c)
        if (parser.UsedLetters.test(c)) used += static_cast<char>(c);
    std::string constants;
    for (int cell = parser.LastParamCell + 1; cell <= parser.LastCell; ++cell)
        constants += (constants.empty() ? "" : ",") + JsonNumber(parser.ConstTable[cell]);

    return "{\"postfix\":" + JsonString(PostfixText(parser)) +
           ",\"max_depth\":" + std::to_string(parser.MaxDepth) +
           ",\"last_cell\":" + std::to_string(parser.LastCell) +
           ",\"mid_work_cell\":" + std::to_string(parser.MidWorkCell) +
           ",\"cells\":" + std::to_string(parser.ConstTable.size()) +
           ",\"used\":" + JsonString(used) + ",\"constants\":[" + constants + "]}";
}

}  // namespace vantorel::cli
