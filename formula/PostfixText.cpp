#include "formula/PostfixText.h"

#include "formula/ConstTableLayout.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string PostfixText(const TFunctionParserBytes_64& parser) {
    std::string shown;
    const ByteArray& code = parser.PostfixCode;
    for (std::size_t at = 0; at < code.size();) {
        if (!shown.empty()) shown += ' ';
        const Byte b = code[at];
        if (b == kOperandReference) {
            const std::int32_t index = ReferenceIndex(&code[at]);
            switch (code[at + 1]) {
            case kVariableOperand: shown += Lower(parser.Letters[index - 1]); break;
            case kParameterOperand: shown += Lower(parser.Parameters[ParameterIndex(index)]); break;
            default: shown += "c" + std::to_string(index);
            }
            at += kReferenceLength;
            continue;
        }
        if (b == kPiToken) shown += "pi";
        else shown += static_cast<char>(b);
        ++at;
    }
    return shown;
}

}  // namespace vantorel
