#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ByteArray.h"
#include "formula/ConstTableLayout.h"
#include "formula/OddRoot.h"

namespace vantorel {

// Set of 8-bit characters, indexed by character code.
using LetterSet = std::bitset<256>;

// Turns one formula into postfix byte code and its table of doubles.
//
// Constant table layout after a successful Parse:
//   0..kGuardCells-1           the guards, kGuardValues (ConstTableLayout.h)
//   kFirstParameterCell..LastParamCell  one cell per parameter letter, set to 0
//   LastParamCell+1..LastCell  the numbers of the formula other than 1, one per occurrence
//   LastCell+1..MidWorkCell    first-derivative working cells, MaxDepth of them
//   MidWorkCell+1..            second-derivative working cells, MaxDepth of them
class TFunctionParserBytes_64 {
public:
    TFunctionParserBytes_64();
    TFunctionParserBytes_64(const TFunctionParserBytes_64&) = delete;
    TFunctionParserBytes_64& operator=(const TFunctionParserBytes_64&) = delete;

    // Overwrites every result field; throws Error with the user's message on
    // any failure, after which the result fields must not be used.
    void Parse(const std::string& formula, const std::string& variables, const std::string& parameters);

    // The passes of Parse, in the order it runs them.
    void Normalize();                  // Text -> NormalText
    void Tokenize();                   // NormalText -> Tokens, numbers -> ConstTable
    void CheckSyntax() const;          // Tokens
    void ExpandPowers();               // integer powers in Tokens -> squarings and products
    void ConvertToPostfix();           // Tokens -> PostfixCode
    void MeasureDepth();               // PostfixCode -> MaxDepth

    // A reference to a new number cell holding value.
    ByteArray NumberCell(double value);

    // Token bytes for one run of letters; followedByParenthesis comes back
    // true exactly when the run ends in a function name.
    ByteArray SplitIdentifier(std::string_view identifier, bool& followedByParenthesis);

    // Whether Tokens[first..last] is an integer constant exponent, and which.
    bool IsIntegerExponent(std::int32_t first, std::int32_t last, std::int32_t& exponent) const;

    // What the exponent Tokens[first..last] makes of a negative base;
    // closing is ClosingBrackets of Tokens.
    OddRoot OddRootExponent(std::int32_t first, std::int32_t last, const std::vector<std::int32_t>& closing) const;

    std::string Text;
    std::string NormalText;
    OpenByteArray Tokens;
    ByteArray TokenStore;
    std::string Variables;
    std::string Parameters;
    std::string Letters;
    std::uint16_t LastParamCell = kFirstParameterCell - 1;
    ByteArray PostfixCode;
    std::int32_t NumVars = 0;
    std::int32_t NumParams = 0;
    std::uint16_t LastCell = kFirstParameterCell - 1;
    std::uint16_t MidWorkCell = kFirstParameterCell - 1;
    std::int32_t MaxDepth = 0;
    std::vector<double> ConstTable;
    LetterSet UsedLetters;
};

}  // namespace vantorel
