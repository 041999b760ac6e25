#include <gtest/gtest.h>

#include "tracer/FormulaPieces.h"

namespace vantorel {
namespace {

TEST(FormulaPieces, CutsAtEverySemicolon) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"x^2+y^2-1;x", {"x^2+y^2-1", "x"}},
        {"x^2+y^2-1;", {"x^2+y^2-1"}},
        {"x^2+y^2-1;;y", {"x^2+y^2-1", "", "y"}},
        {";x", {"", "x"}},
        {";", {""}},
        {"", {}},
        {"x;y;", {"x", "y"}},
        {"x +\n y; 2x", {"x +\n y", " 2x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitFormulaText(c.text), c.pieces) << c.text;
}

// Code 33 is "!", the first character that stays. Blanks between other characters are left alone.
TEST(FormulaPieces, TrimsCharactersBelowCode33AtBothEnds) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"  x;y \n", "x;y"}, {"\t\r\n", ""}, {"x  y", "x  y"}, {"!x!", "!x!"}, {"\x01x\x1f", "x"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimControls(c.text), c.trimmed) << c.text;
}

}  // namespace
}  // namespace vantorel
