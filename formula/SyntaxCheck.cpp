#include <array>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Functions.h"
#include "formula/ParserMessages.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

enum SyntaxClass : std::uint8_t {
    kOpening = 0,
    kClosing = 1,
    kBinary = 2,
    kUnaryMinus = 3,
    kOperand = 4,
    kVariable = 5,
    kFunction = 6,
    kInvalid = 7,
    kPower = 8,  // a binary operator that a unary minus may follow: x^-2
    kSeparator = 9,  // between the arguments of min and max, as ")(" would be
};

// An operation's class follows from its arity and how it binds: a call
// is written as a function is, before its bracket.
constexpr SyntaxClass SyntaxClassOf(const OperationInfo& operation) {
    switch (operation.Class) {
    case TokenClass::Operand: return kOperand;
    case TokenClass::Function: return kUnaryMinus;
    case TokenClass::BinaryOperator: return IsCall(operation) ? kFunction : kBinary;
    }
    // Every class returns above; an enum takes no other value here.
    __builtin_unreachable();
}

constexpr std::array<SyntaxClass, 256> MakeSyntaxClasses() {
    std::array<SyntaxClass, 256> classes{};
    classes.fill(kInvalid);
    classes['('] = kOpening;
    classes[')'] = kClosing;
    classes[kPowerToken] = kPower;
    classes[','] = kSeparator;
    for (const FunctionInfo& function : kFunctions) classes[function.Code] = kFunction;
    for (const OperationInfo& operation : kOperations) classes[operation.Code] = SyntaxClassOf(operation);
    return classes;
}

// Looked up once per token; a reference is classed by its kind byte.
constexpr std::array<SyntaxClass, 256> SyntaxClasses = MakeSyntaxClasses();

// Which classes may follow which, row = previous class.
constexpr bool Follows(SyntaxClass previous, SyntaxClass current) {
    if (current == kInvalid) return false;
    switch (previous) {
    case kOpening:
    case kSeparator:
    case kPower: return current != kBinary && current != kPower && current != kClosing && current != kSeparator;
    case kBinary:
    case kUnaryMinus:
        return current != kBinary && current != kPower && current != kClosing && current != kUnaryMinus &&
               current != kSeparator;
    case kFunction: return current == kOpening;
    default:  // closing, operands
        return current == kBinary || current == kPower || current == kClosing || current == kSeparator;
    }
}

}  // namespace

// The formula is read as if it stood between "(" and ")".
void TFunctionParserBytes_64::CheckSyntax() const {
    if (Tokens.LastIndex < 0) throw Error(kReducesToNothing);
    SyntaxClass previous = kOpening;
    for (std::int32_t at = 0; at <= Tokens.LastIndex;) {
        SyntaxClass current;
        if (Tokens.Data[at] == kOperandReference) {
            current = Tokens.Data[at + 1] == kVariableOperand ? kVariable : kOperand;
            at += kReferenceLength;
        } else {
            current = SyntaxClasses[Tokens.Data[at]];
            at += 1;
        }
        if (!Follows(previous, current)) throw Error(kSintaxFault);
        previous = current;
    }
    if (!Follows(previous, kClosing)) throw Error(kSintaxFault);
}

}  // namespace vantorel
