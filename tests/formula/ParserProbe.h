#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/PostfixText.h"
#include "formula/Tokens.h"
#include "tests/support/MessageOf.h"

namespace vantorel {

// The postfix code of a whole parse with the main window's letters, as text.
inline std::string PostfixOf(const std::string& text) {
    TFunctionParserBytes_64 parser;
    parser.Parse(text, "xy", "pqrstuv");
    return PostfixText(parser);
}

// Runs the passes of a parse one at a time, so that tests can look at the
// token sequence between them. Letters are those of the main window.
struct ParserProbe {
    TFunctionParserBytes_64 parser;

    explicit ParserProbe(const std::string& variables = "xy", const std::string& parameters = "pqrstuv") {
        // An empty formula fails at once, after the letters are set up.
        try {
            parser.Parse("", variables, parameters);
        } catch (const Error&) {
        }
    }

    std::string Normalized(const std::string& text) {
        parser.Text = text;
        parser.Normalize();
        return parser.NormalText;
    }

    // Normalize and Tokenize; with expand, also the syntax check and the
    // power expansion.
    std::string Tokens(const std::string& text, bool expand = false) {
        Normalized(text);
        parser.TokenStore.assign(6 * parser.NormalText.size(), 0);
        parser.Tokens = {-1, static_cast<std::int32_t>(parser.TokenStore.size()) - 1,
                         parser.TokenStore.data()};
        parser.Tokenize();
        if (expand) {
            parser.CheckSyntax();
            parser.ExpandPowers();
        }
        return TokenText();
    }

    // Letters in lower case, numbers by their value, pi as "pi".
    std::string TokenText() const {
        std::string shown;
        const Byte* data = parser.Tokens.Data;
        for (std::int32_t at = 0; at <= parser.Tokens.LastIndex;) {
            if (data[at] == kOperandReference) {
                const std::int32_t index = ReferenceIndex(data + at);
                if (data[at + 1] == kVariableOperand) {
                    shown += static_cast<char>(parser.Letters[index - 1] - 'A' + 'a');
                } else if (data[at + 1] == kParameterOperand) {
                    shown += static_cast<char>(parser.Parameters[ParameterIndex(index)] - 'A' + 'a');
                } else {
                    char number[32];
                    std::snprintf(number, sizeof number, "%g", parser.ConstTable[index]);
                    shown += number;
                }
                at += kReferenceLength;
            } else {
                if (data[at] == kPiToken) shown += "pi";
                else shown += static_cast<char>(data[at]);
                ++at;
            }
        }
        return shown;
    }
};

}  // namespace vantorel
