#include "formula/PostfixText.h"

#include "formula/Characters.h"
#include "formula/ConstTableLayout.h"
#include "formula/PostfixReader.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

std::string ReferenceText(const TFunctionParserBytes_64& parser, const PostfixToken& token) {
    switch (token.Kind) {
    case kVariableOperand: return std::string(1, LowerCase(parser.Letters[token.Index - 1u]));
    case kParameterOperand:
        return std::string(1, LowerCase(parser.Parameters[static_cast<std::size_t>(ParameterIndex(token.Index))]));
    default: return "c" + std::to_string(token.Index);
    }
}

}  // namespace

std::string PostfixText(const TFunctionParserBytes_64& parser) {
    std::string shown;
    for (PostfixReader reader(parser.PostfixCode); !reader.AtEnd();) {
        const PostfixToken token = reader.Next();
        if (!shown.empty()) shown += ' ';
        if (token.IsReference()) shown += ReferenceText(parser, token);
        else if (token.Row == TokenRow(Operation::Pi)) shown += "pi";
        else shown += static_cast<char>(token.Code);
    }
    return shown;
}

}  // namespace vantorel
