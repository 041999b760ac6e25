#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <string_view>

#include "CompiledFormula.h"
#include "CoverageCheck.h"
#include "RandomPostfix.h"
#include "ReferenceEvaluator.h"

namespace vantorel::testing {
namespace {

// Agreement required, in units of 2^-53 times the reference's error scale.
constexpr long double kToleranceUnits = 4;

struct CodeTraits {
    int MaxDepth = 0;
    std::bitset<256> Tokens;
};

// Tracks the stack depth: operands raise it, binary operators lower it by one, functions leave it
// alone. Operand codes stay out of Tokens.
CodeTraits ReadTraits(ByteSpan postfix) {
    CodeTraits traits;
    int depth = 0;
    for (std::size_t i = 0; i < postfix.size(); ++i) {
        const Byte code = postfix[i];
        if (code == 0xFF || code == '1' || code == 'p') {
            traits.MaxDepth = std::max(traits.MaxDepth, ++depth);
            // Skips the three bytes after 0xFF, which could otherwise be mistaken for tokens.
            if (code == 0xFF) i += 3;
            continue;
        }
        if (std::string_view("+-*/").find(static_cast<char>(code)) != std::string_view::npos) --depth;
        traits.Tokens.set(code);
    }
    return traits;
}

TEST(Differential, GeneratedCodeAgreesWithTheReference) {
    RandomPostfix random(0x5EED2D);
    const int formulas = DifferentialFormulaCount();
    constexpr int kPointsPerFormula = 4;
    int evaluated = 0;
    int compared = 0;
    int comparedWithReloads = 0;  // deeper than 9: spilled left operands were reloaded
    std::bitset<256> tokensCompared, fallbacksCompared;
    for (int n = 0; n < formulas; ++n) {
        const CompiledFormula formula(random.Code(n % 2 == 0 ? 40 : 2 + n % 20), random.Table());
        const CodeTraits traits = ReadTraits(formula.Postfix);
        for (int k = 0; k < kPointsPerFormula; ++k) {
            const std::vector<double> point = random.Point();
            const double value = formula(point);
            const ReferenceResult reference =
                EvaluateReference(formula.Postfix, formula.Table.data(), {{point[0], point[1]}});
            ++evaluated;
            if (reference.NearEdge || reference.OutOfRange) continue;
            ++compared;
            const long double expected = reference.Result.Value;
            const long double tolerance = kToleranceUnits * 0x1p-53L * reference.Result.ErrorScale;
            ASSERT_LE(std::fabs(value - expected), tolerance)
                << "code " << Hex(formula.Postfix) << " at x = " << point[0] << ", y = " << point[1]
                << ": generated " << value << ", reference " << static_cast<double>(expected);
            tokensCompared |= traits.Tokens;
            fallbacksCompared |= reference.Fallbacks;
            if (traits.MaxDepth > 9) ++comparedWithReloads;
        }
    }
    EXPECT_GE(compared, evaluated / 2);
    EXPECT_GE(comparedWithReloads, compared / 20);
    ExpectEveryTokenCompared(tokensCompared, fallbacksCompared);
}

}  // namespace
}  // namespace vantorel::testing
