#include "formula/PostfixConversion.h"

#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Functions.h"
#include "formula/InfByteArrays.h"
#include "formula/Tokens.h"

namespace vantorel {

OperatorFound FindOperator(std::int32_t start, const Byte* tokens, std::int32_t highIndex,
                           std::string_view operators) {
    std::int32_t depth = 0;
    for (std::int32_t at = start; at <= highIndex;) {
        const Byte b = tokens[at];
        if (b == kOperandReference) {
            at += kReferenceLength;
            continue;
        }
        if (b == '(') ++depth;
        if (b == ')') --depth;
        if (depth < 0 || (depth == 0 && operators.find(static_cast<char>(b)) != std::string_view::npos))
            return {at - 1, static_cast<char>(b)};
        ++at;
    }
    return {highIndex, '?'};
}

namespace {

// Four mutually recursive levels over token ranges [first .. last]; an empty
// range gives an empty code.
class PostfixWriter {
public:
    explicit PostfixWriter(const Byte* tokens) : tokens_(tokens) {}

    // <sum> = <product> {("+" | "-") <product>}, left to right
    ByteArray Sum(std::int32_t first, std::int32_t last) const {
        return Chain(first, last, "+-", &PostfixWriter::Product);
    }

private:
    using Level = ByteArray (PostfixWriter::*)(std::int32_t, std::int32_t) const;

    ByteArray Chain(std::int32_t first, std::int32_t last, std::string_view operators,
                    Level next) const {
        ByteArray code;
        if (last < first) return code;
        OperatorFound found = FindOperator(first, tokens_, last, operators);
        code = (this->*next)(first, found.End);
        while (found.Operator != '?') {
            const auto op = static_cast<Byte>(found.Operator);
            const std::int32_t start = found.End + 2;
            found = FindOperator(start, tokens_, last, operators);
            AppendBytes(code, (this->*next)(start, found.End));
            AppendByte(code, op);
        }
        return code;
    }

    // <product> = <power> {("*" | "/") <power>}, left to right
    ByteArray Product(std::int32_t first, std::int32_t last) const {
        return Chain(first, last, "*/", &PostfixWriter::Power);
    }

    // <power> = ["#"] <primary> {"^" ["#"] <primary>}; a^b^c is (a^b)^c, a^b
    // is exp(b ln a), a leading minus negates the whole chain and one after
    // "^" only the primary it stands before: 2^-x*3 is (2^(-x))*3.
    ByteArray Power(std::int32_t first, std::int32_t last) const {
        ByteArray code;
        if (last < first) return code;
        const bool negated = tokens_[first] == kNegateToken;
        if (negated) ++first;
        OperatorFound found = FindOperator(first, tokens_, last, "^");
        code = Primary(first, found.End);
        while (found.Operator != '?') {
            const std::int32_t start = found.End + 2;
            found = FindOperator(start, tokens_, last, "^");
            PrependBytes(code, Exponent(start, found.End));
            AppendBytes(code, ByteArray{CodeOf(Function::Ln), '*', CodeOf(Function::Exp)});
        }
        if (negated) AppendByte(code, kNegateToken);
        return code;
    }

    // <exponent> = ["#"] <primary>
    ByteArray Exponent(std::int32_t first, std::int32_t last) const {
        if (last < first || tokens_[first] != kNegateToken) return Primary(first, last);
        ByteArray code = Primary(first + 1, last);
        AppendByte(code, kNegateToken);
        return code;
    }

    // <primary> = "(" <sum> ")" | function "(" <sum> ")" |
    //             binary-function "(" <sum> {"," <sum>} ")" | operand
    ByteArray Primary(std::int32_t first, std::int32_t last) const {
        ByteArray code;
        if (last < first) return code;
        const Byte b = tokens_[first];
        if (b == '(') return Sum(first + 1, last - 1);
        if (IsBinaryFunctionCode(b)) return Arguments(b, first + 2, last - 1);
        if (IsFunctionCode(b)) {
            code = Sum(first + 2, last - 1);
            AppendByte(code, b);
        } else if (b == kOneToken || b == kPiToken) {
            AppendByte(code, b);
        } else if (b == kOperandReference) {
            AppendBytes(code, ByteSpan(tokens_ + first, kReferenceLength));
        }
        return code;
    }

    // The arguments first..last of a binary function, chained left to
    // right; a single argument is its own value.
    ByteArray Arguments(Byte function, std::int32_t first, std::int32_t last) const {
        OperatorFound found = FindOperator(first, tokens_, last, ",");
        ByteArray code = Sum(first, found.End);
        while (found.Operator != '?') {
            const std::int32_t start = found.End + 2;
            found = FindOperator(start, tokens_, last, ",");
            AppendBytes(code, Sum(start, found.End));
            AppendByte(code, function);
        }
        return code;
    }

    const Byte* tokens_;
};

}  // namespace

void TFunctionParserBytes_64::ConvertToPostfix() {
    PostfixCode = PostfixWriter(Tokens.Data).Sum(0, Tokens.LastIndex);
}

void TFunctionParserBytes_64::MeasureDepth() {
    std::int32_t depth = 0;
    MaxDepth = 0;
    for (std::size_t at = 0; at < PostfixCode.size();) {
        const Byte b = PostfixCode[at];
        if (b == kOperandReference || b == kOneToken || b == kPiToken) {
            if (++depth > MaxDepth) MaxDepth = depth;
        } else if (b == '+' || b == '-' || b == '*' || b == '/' || b == '^' || IsBinaryFunctionCode(b)) {
            --depth;
        }
        at += b == kOperandReference ? kReferenceLength : 1;
    }
}

}  // namespace vantorel
