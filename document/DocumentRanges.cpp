#include "document/DocumentRanges.h"

#include <optional>
#include <string_view>
#include <vector>

#include "common/Error.h"
#include "document/TextLines.h"

namespace vantorel {
namespace {

constexpr std::string_view kRangeWord = "range";
constexpr char kSeparator = ';';

[[noreturn]] void Refuse(std::int32_t lineNumber, const std::string& field, const std::string& why) {
    throw Error("line " + std::to_string(lineNumber) + " (" + field + "): " + why);
}

}  // namespace

std::string RangeLine(TParamAddress address, const TRangeTexts& texts) {
    return std::string(kRangeWord) + " " + ParameterShortName(address) + " " + texts.Min + "; " + texts.Max + "; " +
           texts.Step;
}

std::pair<TParamAddress, TRangeTexts> ReadRangeLine(const std::string& line, std::int32_t lineNumber) {
    const std::string_view text = TrimBlanks(line);
    const auto refuseLine = [&](const std::string& why) { Refuse(lineNumber, "range", QuotedLine(line) + " " + why); };
    if (!text.starts_with(kRangeWord) || text.size() == kRangeWord.size() ||
        kBlanks.find(text[kRangeWord.size()]) == std::string_view::npos)
        refuseLine("is no range line such as \"range t1 0; 2pi; pi/8\"");
    const std::string_view rest = TrimBlanks(text.substr(kRangeWord.size()));
    const std::string_view name = rest.substr(0, rest.find_first_of(kBlanks));
    const std::optional<TParamAddress> address = ParameterOfShortName(std::string(name));
    if (!address) refuseLine("names no parameter");

    std::vector<std::string> parts;
    std::string_view values = rest.substr(name.size());
    for (std::size_t cut; (cut = values.find(kSeparator)) != std::string_view::npos; values = values.substr(cut + 1))
        parts.emplace_back(TrimBlanks(values.substr(0, cut)));
    parts.emplace_back(TrimBlanks(values));
    if (parts.size() != 3) refuseLine("does not hold a minimum, a maximum and a step, each ended by \";\"");

    const TRangeTexts texts{parts[0], parts[1], parts[2]};
    try {
        ReadRange(texts);
    } catch (const Error& error) {
        Refuse(lineNumber, "range of " + std::string(name), error.what());
    }
    return {*address, texts};
}

}  // namespace vantorel
