#include "cli/render/AnimateOption.h"

#include <charconv>
#include <cmath>

#include "common/Error.h"

namespace vantorel::cli {
namespace {

[[noreturn]] void Refuse(const std::string& option, const std::string& value, const std::string& why) {
    throw Error("--" + option + " \"" + value + "\": " + why);
}

// The whole text as a number, else none.
bool ReadNumber(const std::string& text, double& number) {
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && failure == std::errc() && stop == text.data() + text.size() && std::isfinite(number);
}

bool ReadWhole(const std::string& text, std::int32_t& number) {
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && failure == std::errc() && stop == text.data() + text.size();
}

}  // namespace

TSavedMotion ReadAnimateOption(const std::string& value, const std::optional<std::string>& seconds) {
    const std::size_t equals = value.find('=');
    const std::size_t firstColon = value.find(':', equals);
    const std::size_t secondColon =
        firstColon == std::string::npos ? std::string::npos : value.find(':', firstColon + 1);
    if (equals == std::string::npos || secondColon == std::string::npos ||
        value.find(':', secondColon + 1) != std::string::npos)
        Refuse("animate", value, "write it NAME=FROM:TO:FRAMES, such as p=0:6.283:48");

    TSavedMotion motion;
    const std::optional<TParamAddress> parameter = ParameterOfShortName(value.substr(0, equals));
    if (!parameter) Refuse("animate", value, "the parameter is one of p, q, r, s and t1, u1, v1 to t4, u4, v4");
    motion.Parameter = *parameter;
    if (!ReadNumber(value.substr(equals + 1, firstColon - equals - 1), motion.From) ||
        !ReadNumber(value.substr(firstColon + 1, secondColon - firstColon - 1), motion.To))
        Refuse("animate", value, "FROM and TO are numbers");
    if (!ReadWhole(value.substr(secondColon + 1), motion.Frames)) Refuse("animate", value, "FRAMES is a whole number");
    motion.Seconds = kDefaultSeconds;
    if (seconds && !ReadNumber(*seconds, motion.Seconds)) Refuse("seconds", *seconds, "it is a number");
    return CheckedMotion(motion);
}

}  // namespace vantorel::cli
