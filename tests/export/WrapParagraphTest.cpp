#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "export/WrapParagraph.h"
#include "platform/PageBitmap.h"

namespace vantorel {
namespace {

// Widths in characters of a fixed-pitch font, so that every case reads as
// text laid out on a grid of character cells.
struct WrapCase {
    const char* Name;
    const char* Text;
    // The indent counts towards this limit: " +efghij" with its one blank just fills 8.
    std::int32_t MaxCharacters;
    std::int32_t FirstIndent;
    std::int32_t NextIndent;
    std::vector<std::string> Lines;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.Name; }

const WrapCase kWrapCases[] = {
    {"FitsOnOneLine", "x^2+y^2-1", 20, 5, 0, {"     x^2+y^2-1"}},
    {"FitsExactly", "abcdefghij", 10, 0, 0, {"abcdefghij"}},
    {"DecimalPointNeverSplit", "aaaa 12.345678", 10, 0, 0, {"aaaa", "12.345678"}},
    {"FullStopBetweenLettersBreaks", "abcd.efghijk", 8, 0, 0, {"abcd.", "efghijk"}},
    {"SpaceDropped", "abc defgh ijk", 10, 0, 0, {"abc defgh", "ijk"}},
    {"LastSpaceThatFitsChosen", "ab cd ef gh", 7, 0, 0, {"ab cd", "ef gh"}},
    {"TimesCarried", "abcd*efghijk", 8, 0, 0, {"abcd", "*efghijk"}},
    {"PlusCarried", "abcd+efghijk", 8, 0, 0, {"abcd", "+efghijk"}},
    {"MinusCarried", "abcd-efghijk", 8, 0, 0, {"abcd", "-efghijk"}},
    {"SlashCarried", "abcd/efghijk", 8, 0, 0, {"abcd", "/efghijk"}},
    {"EqualsCarried", "abcd=efghijk", 8, 0, 0, {"abcd", "=efghijk"}},
    {"CarriedAfterNextIndent", "abcd+efghij", 8, 0, 1, {"abcd", " +efghij"}},
    {"ParenthesisKept", "abcd)efghijk", 8, 0, 0, {"abcd)", "efghijk"}},
    {"CommaKept", "abcd,efghijk", 8, 0, 0, {"abcd,", "efghijk"}},
    {"ColonKept", "abcd:efghijk", 8, 0, 0, {"abcd:", "efghijk"}},
    {"SemicolonKept", "abcd;efghijk", 8, 0, 0, {"abcd;", "efghijk"}},
    {"BracketKept", "abcd]efghijk", 8, 0, 0, {"abcd]", "efghijk"}},
    {"BraceKept", "abcd}efghijk", 8, 0, 0, {"abcd}", "efghijk"}},
    {"BetweenTermsNotInsideAFunction", "aaaaaa+sin(7*x)+b", 14, 0, 0, {"aaaaaa", "+sin(7*x)+b"}},
    {"AfterAClosingParenthesis", "cos(x)*sin(7*x)+b", 14, 0, 0, {"cos(x)", "*sin(7*x)+b"}},
    {"InsideWhenOutsideLeavesTooLittle", "a+sin(7*x+yyyyyyy)", 12, 0, 0, {"a+sin(7*x", "+yyyyyyy)"}},
    {"OtherCharactersNeverBreak", "ab(cd[ef^gh", 6, 0, 0, {"ab(cd[", "ef^gh"}},
    {"LongWordCut", "abcdefghijklmnop", 6, 0, 0, {"abcdef", "ghijkl", "mnop"}},
    {"LastCharacterStaysEvenIfTooWide", "abcdefg", 6, 0, 0, {"abcdefg"}},
    {"IndentsOfFirstAndLaterLines", "aaaa bbb cccc", 9, 2, 5, {"  aaaa", "     bbb", "     cccc"}},
    {"TabsAndLineBreaksFolded", "\tab\r\n\tcd  e\nf", 20, 0, 0, {"ab cd  e f"}},
    {"FoldedSpaceIsABreak", "abcd\nefgh", 6, 0, 0, {"abcd", "efgh"}},
    {"UnicodeCharacterNeverSplit", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 2, 0, 0,
     {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}},
    {"EmptyText", "", 10, 5, 0, {}},
    {"OnlyLineBreaks", "\t\r\n\t", 10, 5, 0, {}},
};

class WrapParagraphTest : public testing::TestWithParam<WrapCase> {
protected:
    void SetUp() override {
        Bitmap.SetFont({"DejaVu Sans Mono", 20, false, false});
        Cell = Bitmap.TextWidth("0");
        ASSERT_GT(Cell, 0);
        // The sample has 19 characters. A substitute font of varying pitch would make the expected
        // lines meaningless, so the test stops here.
        ASSERT_EQ(Bitmap.TextWidth("0123456789 ()*+.=ab"), 19 * Cell) << "the font must be of fixed pitch";
        // The accented letter is two bytes in UTF-8 but must take one cell.
        ASSERT_EQ(Bitmap.TextWidth("\xC3\xA9"), Cell);
    }

    TPageBitmap Bitmap{12, 10};
    std::int32_t Cell = 0;
};

TEST_P(WrapParagraphTest, LaysOutLines) {
    const WrapCase& c = GetParam();
    TextBlock block;
    // A wrong width set beforehand shows that the call overwrites it, even for empty text, where 0
    // is expected.
    block.Width = 999;
    const std::int32_t indentWidth =
        WrapParagraph(block, Bitmap, c.Text, c.MaxCharacters * Cell, c.FirstIndent, c.NextIndent);

    EXPECT_EQ(block.Lines, c.Lines);
    std::int32_t widest = 0;
    for (const std::string& line : c.Lines) widest = std::max(widest, Bitmap.TextWidth(line));
    EXPECT_EQ(block.Width, widest);
    // The result is the first line's indent in pixels, 5 * Cell for FitsOnOneLine. EmptyText also
    // asks for 5 but has no line, so it gives 0.
    EXPECT_EQ(indentWidth, c.Lines.empty() ? 0 : c.FirstIndent * Cell);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapParagraphTest, testing::ValuesIn(kWrapCases),
                         [](const testing::TestParamInfo<WrapCase>& testCase) { return std::string(testCase.param.Name); });

TEST(WrapParagraph, AppendsToTheLinesThere) {
    TPageBitmap bitmap(12, 10);
    TextBlock block;
    block.Lines = {"before"};
    WrapParagraph(block, bitmap, "after", 1000, 0, 0);
    EXPECT_EQ(block.Lines, (std::vector<std::string>{"before", "after"}));
}

TEST(WrapParagraph, MeasuresWithTheBitmapsCurrentFont) {
    TPageBitmap bitmap(12, 10);
    const std::string text = "x^2 + y^2 - 1 = 0";
    bitmap.SetFont({"DejaVu Serif Condensed", 20, false, false});
    const std::int32_t small = bitmap.TextWidth(text);
    bitmap.SetFont({"DejaVu Serif Condensed", 40, true, false});
    const std::int32_t large = bitmap.TextWidth(text);
    ASSERT_GT(large, small);

    TextBlock block;
    // The limit lies halfway between the two widths, say 310 for 200 and 420. The text would fit
    // on one line in the small font, so more than one line proves that the font set last was
    // measured.
    WrapParagraph(block, bitmap, text, (small + large) / 2, 0, 0);
    EXPECT_GT(block.Lines.size(), 1u);
    EXPECT_LE(block.Width, (small + large) / 2);
}

}  // namespace
}  // namespace vantorel
