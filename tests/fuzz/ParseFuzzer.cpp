// Any byte sequence handed to the parser ends in a parse or in a message,
// never in a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/ConstantFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vantorel::TFunctionParserBytes_64 parser;
    try {
        parser.Parse(text, "xy", "pqrstuv");
    } catch (const vantorel::Error&) {
    }
    // The same text as a numeric field: parsed without letters, compiled and run.
    double value;
    try {
        vantorel::EvaluateConstant(text, value);
    } catch (const vantorel::Error&) {
    }
    return 0;
}
