#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CompiledFormula.h"
#include "DerivativeFormula.h"
#include "PostfixBuilder.h"
#include "RandomPostfix.h"

namespace vantorel::testing {
namespace {

// CodeCorpus.hex holds one random formula a line: its postfix code, then the
// mapping size and the bytes of its value, first-order and second-order code,
// all in hex without spaces. The formulas were compiled over a table of the
// six guards, seven parameters and RandomPostfix::kNumberCells numbers; the
// table address in the code, which differs from run to run, is written as
// zeros. The lines were recorded once and are never regenerated: the
// templates, however they are written, must emit exactly these bytes. The
// lines of the formulas with cos, sin, tan, cot or a power (b, a, ln, *,
// exp) alone were recorded again, when those templates came to return 0 for
// an argument of 2^63 or more (where the FPU leaves it unreduced) and to give
// a power of a negative base the sign of its whole exponent; every other line
// kept its bytes.
constexpr int kRecordedFormulas = 320;
constexpr std::size_t kTableAddress = 16;  // the imm64 of movabs rax, after the prologue
constexpr std::size_t kAddressLength = 8;

std::string CompactHex(ByteSpan bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const Byte byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

ByteArray FromCompactHex(const std::string& text) {
    ByteArray bytes;
    for (std::size_t k = 0; k + 1 < text.size(); k += 2)
        bytes.push_back(static_cast<Byte>(std::stoi(text.substr(k, 2), nullptr, 16)));
    return bytes;
}

std::string WithoutTableAddress(ByteArray code) {
    std::fill_n(code.begin() + kTableAddress, kAddressLength, Byte{0});
    return CompactHex(code);
}

struct RecordedCode {
    std::int32_t Size = 0;
    std::string Bytes;
};

std::istream& operator>>(std::istream& in, RecordedCode& code) { return in >> code.Size >> code.Bytes; }

TEST(CodeCorpus, EveryCodeKindEmitsTheRecordedBytes) {
    std::ifstream corpus(VANTOREL_CODE_CORPUS);
    ASSERT_TRUE(corpus) << "cannot read " << VANTOREL_CODE_CORPUS;
    const std::vector<double> numbers(RandomPostfix::kNumberCells, 0.0);
    int formulas = 0;
    std::string line;
    while (std::getline(corpus, line)) {
        std::istringstream fields(line);
        std::string postfixHex;
        RecordedCode value, first, second;
        ASSERT_TRUE(fields >> postfixHex >> value >> first >> second) << "line " << formulas + 1;
        ++formulas;
        const ByteArray postfix = FromCompactHex(postfixHex);
        const CompiledFormula valueCode(postfix, MakeTable(numbers));
        const DerivativeFormula derivativeCodes(postfix, MakeTable(numbers));
        EXPECT_EQ(valueCode.Buffer.Size, value.Size) << postfixHex;
        EXPECT_EQ(WithoutTableAddress(valueCode.Bytes()), value.Bytes) << postfixHex;
        EXPECT_EQ(derivativeCodes.FirstOrderBuffer.Size, first.Size) << postfixHex;
        EXPECT_EQ(WithoutTableAddress(derivativeCodes.FirstOrderBytes()), first.Bytes) << postfixHex;
        EXPECT_EQ(derivativeCodes.SecondOrderBuffer.Size, second.Size) << postfixHex;
        EXPECT_EQ(WithoutTableAddress(derivativeCodes.SecondOrderBytes()), second.Bytes) << postfixHex;
    }
    EXPECT_EQ(formulas, kRecordedFormulas);
}

}  // namespace
}  // namespace vantorel::testing
