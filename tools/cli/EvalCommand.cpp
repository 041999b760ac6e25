#include <charconv>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/FormulaCode.h"
#include "cli/Json.h"
#include "common/Error.h"

namespace vantorel::cli {

namespace {

constexpr int kFirstParameterCell = 6;
constexpr int kParameterCount = 7;

double ReadNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end) throw Error("Not a number: " + text);
    return value;
}

}  // namespace

std::string EvalCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"params"}, 3);
    FormulaCode code(arguments.Positional[0]);
    const std::string list = arguments.Option("params", "");
    int cell = kFirstParameterCell;
    for (std::size_t start = 0; !list.empty() && start <= list.size(); ++cell) {
        if (cell == kFirstParameterCell + kParameterCount)
            throw Error("At most seven parameter values: p,q,r,s,t,u,v");
        const std::size_t comma = std::min(list.find(',', start), list.size());
        code.Parser.ConstTable[cell] = ReadNumber(list.substr(start, comma - start));
        start = comma + 1;
    }
    const double point[] = {ReadNumber(arguments.Positional[1]), ReadNumber(arguments.Positional[2])};
    return "{\"value\":" + JsonNumber(code.Entry(point, 1)) + "}";
}

}  // namespace vantorel::cli
