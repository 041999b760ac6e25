#include "formula/PostfixConversion.h"

#include <optional>
#include <string_view>
#include <utility>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Functions.h"
#include "formula/Operations.h"
#include "formula/PostfixReader.h"
#include "formula/Tokens.h"

namespace vantorel {

std::vector<std::int32_t> ClosingBrackets(const OpenByteArray& tokens) {
    std::vector<std::int32_t> closing(static_cast<std::size_t>(tokens.Count()), -1);
    std::vector<std::int32_t> open;
    for (std::int32_t at = 0; at <= tokens.LastIndex;) {
        const Byte b = tokens.Data[at];
        if (b == '(') open.push_back(at);
        if (b == ')' && !open.empty()) {
            closing[static_cast<std::size_t>(open.back())] = at;
            open.pop_back();
        }
        at += b == kOperandReference ? kReferenceLength : 1;
    }
    return closing;
}

OperatorFound FindOperator(std::int32_t start, const Byte* tokens, std::int32_t highIndex,
                           std::string_view operators, const std::vector<std::int32_t>& closing) {
    for (std::int32_t at = start; at <= highIndex;) {
        const Byte b = tokens[at];
        if (b == kOperandReference) {
            at += kReferenceLength;
        } else if (b == '(') {
            // A group that the range does not close hides every operator after it.
            const std::int32_t close = closing[static_cast<std::size_t>(at)];
            if (close < 0 || close > highIndex) break;
            at = close + 1;
        } else if (b == ')' || operators.find(static_cast<char>(b)) != std::string_view::npos) {
            return {at - 1, static_cast<char>(b)};
        } else {
            ++at;
        }
    }
    return {highIndex, '?'};
}

namespace {

constexpr char kPowerSign = static_cast<char>(kPowerToken);
constexpr std::string_view kPowerOperator(&kPowerSign, 1);

// Whether the token calls an operation by name: min(a, b).
bool IsCallCode(Byte code) {
    const std::optional<Operation> operation = OperationOfCode(code);
    return operation && IsCall(InfoOf(*operation));
}

// Four mutually recursive levels over token ranges [first .. last], each
// appending its code to one output; an empty range adds nothing. Every
// token is scanned a bounded number of times, at its own bracket level, and
// written once.
class PostfixWriter {
public:
    PostfixWriter(const TFunctionParserBytes_64& parser, ByteArray& code)
        : parser_(parser), tokens_(parser.Tokens.Data), closing_(ClosingBrackets(parser.Tokens)), code_(code) {}

    // <sum> = <product> {("+" | "-") <product>}, left to right
    void Sum(std::int32_t first, std::int32_t last) {
        Chain(first, last, InfixCodes<Precedence::Sum>(), &PostfixWriter::Product);
    }

private:
    using Level = void (PostfixWriter::*)(std::int32_t, std::int32_t);

    OperatorFound Find(std::int32_t start, std::int32_t last, std::string_view operators) const {
        return FindOperator(start, tokens_, last, operators, closing_);
    }

    void Chain(std::int32_t first, std::int32_t last, std::string_view operators, Level next) {
        if (last < first) return;
        OperatorFound found = Find(first, last, operators);
        (this->*next)(first, found.End);
        while (found.Operator != '?') {
            const auto op = static_cast<Byte>(found.Operator);
            const std::int32_t start = found.End + 2;
            found = Find(start, last, operators);
            (this->*next)(start, found.End);
            code_.push_back(op);
        }
    }

    // <product> = <power> {("*" | "/") <power>}, left to right
    void Product(std::int32_t first, std::int32_t last) {
        Chain(first, last, InfixCodes<Precedence::Product>(), &PostfixWriter::Power);
    }

    // <power> = ["#"] <primary> {"^" ["#"] <primary>}; a^b^c is (a^b)^c, a^b
    // is exp(b ln a), a leading minus negates the whole chain and one after
    // "^" only the primary it stands before: 2^-x*3 is (2^(-x))*3. The chain
    // e1^e2^...^en is coded en ... e2 e1, then "ln * exp" n - 1 times, each
    // as its exponent's odd root asks (PowerOperation).
    void Power(std::int32_t first, std::int32_t last) {
        if (last < first) return;
        const bool negated = tokens_[first] == kNegateToken;
        if (negated) ++first;
        OperatorFound found = Find(first, last, kPowerOperator);
        if (found.Operator == '?') {
            Primary(first, found.End);
        } else {
            std::vector<std::pair<std::int32_t, std::int32_t>> elements = {{first, found.End}};
            while (found.Operator != '?') {
                const std::int32_t start = found.End + 2;
                found = Find(start, last, kPowerOperator);
                elements.emplace_back(start, found.End);
            }
            for (std::size_t k = elements.size() - 1; k > 0; --k) Exponent(elements[k].first, elements[k].second);
            Primary(elements[0].first, elements[0].second);
            for (std::size_t k = 1; k < elements.size(); ++k)
                PowerOperation(parser_.OddRootExponent(elements[k].first, elements[k].second, closing_));
        }
        if (negated) code_.push_back(kNegateToken);
    }

    // "ln * exp" of a power whose exponent and base are coded: the base's
    // absolute value first for an even power of an odd root, the odd power's
    // own logarithm for an odd one.
    void PowerOperation(OddRoot root) {
        if (root == OddRoot::EvenPower) code_.push_back(CodeOf(Function::Abs));
        code_.push_back(root == OddRoot::OddPower ? kOddPowerLogarithmToken : CodeOf(Function::Ln));
        code_.insert(code_.end(), {CodeOf(Operation::Multiply), CodeOf(Function::Exp)});
    }

    // <exponent> = ["#"] <primary>
    void Exponent(std::int32_t first, std::int32_t last) {
        if (last < first || tokens_[first] != kNegateToken) {
            Primary(first, last);
            return;
        }
        Primary(first + 1, last);
        code_.push_back(kNegateToken);
    }

    // <primary> = "(" <sum> ")" | function "(" <sum> ")" |
    //             binary-function "(" <sum> {"," <sum>} ")" | operand
    void Primary(std::int32_t first, std::int32_t last) {
        if (last < first) return;
        const Byte b = tokens_[first];
        if (b == '(') {
            Sum(first + 1, last - 1);
        } else if (IsCallCode(b)) {
            Arguments(b, first + 2, last - 1);
        } else if (IsFunctionCode(b)) {
            Sum(first + 2, last - 1);
            code_.push_back(b);
        } else if (b == kOneToken || b == kPiToken) {
            code_.push_back(b);
        } else if (b == kOperandReference) {
            code_.insert(code_.end(), tokens_ + first, tokens_ + first + kReferenceLength);
        }
    }

    // The arguments first..last of a binary function, chained left to
    // right; a single argument is its own value.
    void Arguments(Byte function, std::int32_t first, std::int32_t last) {
        OperatorFound found = Find(first, last, ",");
        Sum(first, found.End);
        while (found.Operator != '?') {
            const std::int32_t start = found.End + 2;
            found = Find(start, last, ",");
            Sum(start, found.End);
            code_.push_back(function);
        }
    }

    const TFunctionParserBytes_64& parser_;
    const Byte* tokens_;
    const std::vector<std::int32_t> closing_;
    ByteArray& code_;
};

}  // namespace

void TFunctionParserBytes_64::ConvertToPostfix() {
    PostfixCode.clear();
    PostfixWriter(*this, PostfixCode).Sum(0, Tokens.LastIndex);
}

void TFunctionParserBytes_64::MeasureDepth() {
    PostfixReader reader(PostfixCode);
    while (!reader.AtEnd()) reader.Next();
    MaxDepth = static_cast<std::int32_t>(reader.MaxDepth());
}

}  // namespace vantorel
