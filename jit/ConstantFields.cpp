/*
 * Turns constant formula text into a number by compiling it and running the machine code once, and
 * turns numbers back into text. EvaluateConstant and both FiniteConstant overloads end in
 * ValueOfParsed, which maps the code, calls it and unmaps it before returning, so no code outlives
 * the call. FiniteConstant rejects NaN and infinities, while EvaluateConstant hands them on. The
 * text functions share no state with the evaluation.
 */
#include "jit/ConstantFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/ValueCode.h"

namespace vantorel {
namespace {

// A double carries no more than 15 reliable significant digits.
constexpr int kMostSignificantDigits = 15;
constexpr int kDecimals = 15;

std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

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

void FormatCut(std::string& text, std::int32_t maximalLength, double value) {
    if (std::isnan(value)) {
        text = "Nan";
    } else if (std::isinf(value)) {
        text = value > 0 ? "Inf" : "-Inf";
    } else {
        // For 2/3 and maximalLength 6 the precision is 8: the value rounds to 0.66666667, is
        // written as 0.666666670000000 and is cut to 0.6666.
        const int precision = std::clamp(maximalLength + 2, 1, kMostSignificantDigits);
        // Round to the significant digits first, so that 0.0158599999... shows as 0.01586.
        double rounded = value;
        const std::string significant = ToChars(value, std::chars_format::scientific, precision - 1);
        std::from_chars(significant.data(), significant.data() + significant.size(), rounded);
        text = std::fabs(rounded) < std::pow(10.0, precision)
                   ? ToChars(rounded, std::chars_format::fixed, kDecimals)
                   : significant;
    }
    if (static_cast<std::int64_t>(text.size()) > maximalLength)
        text.resize(static_cast<std::size_t>(std::max(maximalLength, 0)));
}

std::string RoundTripText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vantorel
