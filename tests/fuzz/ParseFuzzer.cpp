// Any byte sequence handed to the parser ends in a parse or in a message,
// never in a crash, a hang or undefined behaviour; and a parser that parsed
// another formula before gives the same result as a new one, as Parse
// overwrites every result field. The working cells after LastCell are left
// out: they are the derivative codes' scratch space, not a result of the
// parse, and may keep what the last formula left there.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

constexpr const char* kVariables = "xy";
constexpr const char* kParameters = "pqrstuv";
// A formula with every kind of token, parsed first by the reused parser.
constexpr const char* kEarlierFormula = "sin(x)^3 + p*y/2,5 - sqrt(|u-v|)";

// The guards, the parameters and the formula's numbers, bit for bit.
bool SameNumbers(const vantorel::TFunctionParserBytes_64& a, const vantorel::TFunctionParserBytes_64& b) {
    const std::size_t cells = std::size_t{a.LastCell} + 1;
    return a.ConstTable.size() == b.ConstTable.size() && a.ConstTable.size() >= cells &&
           std::memcmp(a.ConstTable.data(), b.ConstTable.data(), cells * sizeof(double)) == 0;
}

bool SameResult(const vantorel::TFunctionParserBytes_64& a, const vantorel::TFunctionParserBytes_64& b) {
    return a.PostfixCode == b.PostfixCode && a.LastCell == b.LastCell && SameNumbers(a, b) &&
           a.MaxDepth == b.MaxDepth && a.MidWorkCell == b.MidWorkCell && a.LastParamCell == b.LastParamCell &&
           a.UsedLetters == b.UsedLetters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vantorel::TFunctionParserBytes_64 fresh;
    bool parsed = true;
    try {
        fresh.Parse(text, kVariables, kParameters);
    } catch (const vantorel::Error&) {
        parsed = false;
    }
    vantorel::TFunctionParserBytes_64 reused;
    reused.Parse(kEarlierFormula, kVariables, kParameters);
    bool reparsed = true;
    try {
        reused.Parse(text, kVariables, kParameters);
    } catch (const vantorel::Error&) {
        reparsed = false;
    }
    vantorel::FuzzCheck(parsed == reparsed, "a reused parser takes the text that a new one takes");
    if (parsed) vantorel::FuzzCheck(SameResult(fresh, reused), "a reused parser gives a new one's result");
    return 0;
}
