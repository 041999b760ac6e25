#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Error.h"
#include "export/ExportPage.h"
#include "export/PageStyle.h"
#include "model/FunctionColors.h"

namespace vantorel {
namespace {

using Lines = std::vector<std::string>;

// The page is opaque white unless it is asked to be transparent.
constexpr TBGRAPixel kWhite{255, 255, 255, 255};
constexpr TBGRAPixel kFrameGrey{100, 100, 100, 255};
constexpr TBGRAPixel kAxesGrey{170, 170, 170, 255};

class ExportPageTest : public testing::Test {
protected:
    // Draws the formulas over the domain as Draw It does, with every
    // parameter 0 and the fields showing the captions below.
    void Draw(const std::string& formulas, const DomainPoint& minCorner = {-2, -2},
              const DomainPoint& maxCorner = {2, 2}) {
        Drawing.Draw(minCorner, maxCorner, formulas);
    }

    // Passes the captions as they are at this moment, so a test that changes DomainCaptions must
    // do so before composing.
    void Compose(const TPageSettings& settings) {
        Page.Compose(TPageInput{Drawing, ParamCaptions, DomainCaptions}, settings);
    }

    // Dereferences theBm unchecked, so it is for use after a Compose that succeeded.
    const TPageBitmap& Bitmap() const { return *Page.theBm; }

    // The width of a text line of the page at a font height, as the page measures it.
    static std::int32_t WidthAt(std::int32_t fontHeight, const std::string& text) {
        // Nothing is drawn on this bitmap, so its size does not matter. The font is the page's own
        // with only the height replaced.
        TPageBitmap probe(12, 10);
        TPageFont font = kPageFont;
        font.Height = fontHeight;
        probe.SetFont(font);
        return probe.TextWidth(text);
    }

    TDrawing Drawing;
    // In list order: p, q, r, s, then the t, u, v of each formula.
    TPerParameter<std::string> ParamCaptions{{"0.1", "0.2", "0.3", "0.4", "1.1", "1.2", "1.3", "2.1", "2.2", "2.3",
                                              "3.1", "3.2", "3.3", "4.1", "4.2", "4.3"}};
    std::array<std::string, 4> DomainCaptions{"-2", "2", "-2", "2"};
    TExportPage Page;
    // The first mark puts the formulas, their parameters and the domain on the page, the second
    // the free text.
    const TPageSettings InputOnly{"", {true, false}, ""};
    const TPageSettings Nothing{"", {false, false}, ""};
};

// A free text of 24,000 words would make a page over 40,000 pixels high.
TEST_F(ExportPageTest, APageHigherThanItsLimitIsRefusedWithAMessage) {
    Draw("x^2+y^2-1");
    std::string words;
    for (int k = 0; k < 24000; ++k) words += "1234 ";
    try {
        Compose({"", {false, true}, words});
        ADD_FAILURE() << "no failure";
    } catch (const Error& error) {
        // The height itself stands between the two compared parts and depends on how the font
        // wraps the words.
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("The page would be ")) << message;
        EXPECT_TRUE(message.ends_with(" pixels high, more than the 20000 a page may have: shorten its title or texts"))
            << message;
    }
    // The same page object composes again after a refusal.
    Compose({"", {false, true}, "1234 1234"});
    EXPECT_LE(Bitmap().Height(), kMaxPageHeight);
}

TEST_F(ExportPageTest, NoTitleAndNoTextsGiveTheBarePage) {
    Draw("x^2+y^2-1");
    Compose(Nothing);
    // A square of 1000 with 6 pixels on each side gives 1012. The 22 pixels below remain even
    // without any text, so the height is 1012 + 22 = 1034.
    EXPECT_EQ(Bitmap().Width(), 1012);
    EXPECT_EQ(Bitmap().Height(), 1034);
    EXPECT_EQ(Page.CurvesRect, (TPageRect{6, 6, 1006, 1006}));
    EXPECT_EQ(Page.TitleHeight, 0);
    EXPECT_EQ(Page.TextsHeight, 22);
    EXPECT_EQ(Page.BlockCount, 0);
}

TEST_F(ExportPageTest, FreeTextNeedsItsCheckMarkAndSomeText) {
    Draw("x^2+y^2-1");
    Compose({"", {false, true}, ""});
    EXPECT_EQ(Page.BlockCount, 0);
    Compose({"", {false, false}, "Unchecked"});
    EXPECT_EQ(Page.BlockCount, 0);
    Compose({"", {false, true}, "A circle"});
    // Blocks count from 1, with the title apart at index 0, so BlockCount is also the index of the
    // last block.
    ASSERT_EQ(Page.BlockCount, 1);
    EXPECT_EQ(Page.TextBlocks[1].Lines, Lines{"A circle"});
    EXPECT_EQ(Page.TextBlocks[1].FontHeight, 25);
    EXPECT_EQ(Page.TextsHeight, 22 + 30);
    EXPECT_EQ(Bitmap().Height(), 1012 + 22 + 30);
}

TEST_F(ExportPageTest, TwoLineTitleTakesEightyPixels) {
    Draw("x^2+y^2-1");
    // The phrase is repeated until it is clearly wider than the page's 1012 pixels, so it cannot
    // fit on one line whatever the font's widths.
    std::string title;
    while (WidthAt(25, title) < 1200) title += "A long title that needs two lines ";
    Compose({title, {false, false}, ""});

    ASSERT_EQ(Page.TextBlocks[0].Lines.size(), 2u);
    EXPECT_EQ(Page.TitleHeight, 80);
    EXPECT_EQ(Page.CurvesRect, (TPageRect{6, 86, 1006, 1086}));
    EXPECT_EQ(Bitmap().Height(), 1012 + 80 + 22);
    // The frame moves down with the title: its top row is 4 + 80 = 84.
    EXPECT_EQ(Bitmap().Pixel(4, 84), kFrameGrey);
    // Text only in the band, from the first line's top at 15.
    std::int32_t firstRow = -1;
    // Stays above the frame's row 84. The break leaves only the inner loop, and the condition on
    // firstRow then ends the outer one. Without any text firstRow stays -1 and fails the check
    // against 15.
    for (std::int32_t y = 0; y < 84 && firstRow < 0; ++y)
        for (std::int32_t x = 0; x < 1012; ++x)
            if (Bitmap().Pixel(x, y) == kTextColor) {
                firstRow = y;
                break;
            }
    EXPECT_GE(firstRow, 15);
    EXPECT_LT(firstRow, 15 + 10);
}

TEST_F(ExportPageTest, AFormulaTypedAsAnEquationShowsAsTyped) {
    Draw("x^2+y^2=1;y=x");
    Compose(InputOnly);

    // A formula with its own equals sign gets no " = 0" after it. The five leading spaces are
    // there in both forms.
    EXPECT_EQ(Page.TextBlocks[1].Lines, Lines{"     x^2+y^2=1"});
    EXPECT_EQ(Page.TextBlocks[2].Lines, Lines{"     y=x"});
}

TEST_F(ExportPageTest, FormulasWithoutParametersGiveNoParameterLine) {
    Draw("x^2+y^2-1;x-y");
    Compose(InputOnly);

    // Two formulas and the domain line, with no empty block for the absent parameters. Each is one
    // line of 27 pixels, so the texts take 22 + 81 = 103.
    ASSERT_EQ(Page.BlockCount, 3);
    EXPECT_EQ(Page.TextBlocks[1].Lines, Lines{"     x^2+y^2-1 = 0"});
    EXPECT_EQ(Page.TextBlocks[1].FormulaNumber, 1);
    EXPECT_EQ(Page.TextBlocks[1].FontHeight, 22);
    EXPECT_EQ(Page.TextBlocks[1].LineHeight, 27);
    EXPECT_EQ(Page.TextBlocks[2].Lines, Lines{"     x-y = 0"});
    EXPECT_EQ(Page.TextBlocks[2].FormulaNumber, 2);
    EXPECT_EQ(Page.TextBlocks[3].Lines, Lines{"-2  <  x  <  2 ,     -2  <  y  <  2"});
    EXPECT_EQ(Page.TextBlocks[3].FormulaNumber, 0);
    EXPECT_EQ(Page.TextsHeight, 22 + 3 * 27);
    EXPECT_EQ(Page.IndentWidth, WidthAt(22, "     "));
}

TEST_F(ExportPageTest, OwnParameterLinesListTheLettersEachFormulaUses) {
    Draw("x-t+v;y-u");
    Compose(InputOnly);

    // The order is formula, its parameters, formula, its parameters, domain. Three lines of 27 and
    // two of 24 after the fixed 22 make 151. Formula 1 does not use u, so its line leaves that
    // letter out.
    ASSERT_EQ(Page.BlockCount, 5);
    EXPECT_EQ(Page.TextBlocks[2].Lines, Lines{"t = 1.1    v = 1.3"});
    EXPECT_EQ(Page.TextBlocks[2].FontHeight, 20);
    EXPECT_EQ(Page.TextBlocks[2].LineHeight, 24);
    EXPECT_EQ(Page.TextBlocks[3].FormulaNumber, 2);
    EXPECT_EQ(Page.TextBlocks[4].Lines, Lines{"u = 2.2    "});
    EXPECT_EQ(Page.TextsHeight, 22 + 3 * 27 + 2 * 24);
}

TEST_F(ExportPageTest, CommonParameterLineComesOnceAfterAllFormulas) {
    Draw("x-s+p;y-p;x+y-q");
    Compose(InputOnly);

    ASSERT_EQ(Page.BlockCount, 5);
    for (std::int32_t b = 1; b <= 3; ++b) EXPECT_EQ(Page.TextBlocks[b].FormulaNumber, b);
    // The letters come in the order p to s, not in the order of use; p appears once although two
    // formulas have it, and r, which none uses, is left out.
    EXPECT_EQ(Page.TextBlocks[4].Lines, Lines{"Common parameters:  p = 0.1    q = 0.2    s = 0.4"});
    EXPECT_EQ(Page.TextBlocks[4].FontHeight, 20);
    EXPECT_EQ(Page.TextBlocks[5].Lines, Lines{"-2  <  x  <  2 ,     -2  <  y  <  2"});
}

TEST_F(ExportPageTest, WrappedDomainLineIndentsItsContinuationByFiveSpaces) {
    Draw("x");
    DomainCaptions[0] = "";
    // Sixty times four characters make a caption of 240, too long for one line of the page.
    for (int k = 0; k < 60; ++k) DomainCaptions[0] += "1/2+";
    DomainCaptions[0] += "0";
    Compose(InputOnly);

    // The domain line is the last block.
    const Lines& domain = Page.TextBlocks[Page.BlockCount].Lines;
    ASSERT_GE(domain.size(), 2u);
    EXPECT_EQ(domain[0].substr(0, 4), "1/2+");
    for (std::size_t k = 1; k < domain.size(); ++k) {
        EXPECT_EQ(domain[k].substr(0, 5), "     ");
        EXPECT_NE(domain[k][5], ' ');
    }
}

TEST_F(ExportPageTest, FrameAndAxesPixels) {
    // The y axis through x = 0 sits a quarter of the way across; the small
    // circle keeps away from the pixels looked at.
    Draw("x^2+y^2-0.25", {-1, -2}, {3, 2});
    Compose(Nothing);
    const TPageBitmap& page = Bitmap();

    // The frame is a single pixel wide, at 4 and 1007 in both directions, so the pixels next to it
    // on either side must be white.
    for (const auto& [x, y] : {std::pair{4, 4}, {1007, 4}, {4, 1007}, {1007, 1007}, {600, 4}, {4, 600}, {600, 1007}})
        EXPECT_EQ(page.Pixel(x, y), kFrameGrey) << x << "," << y;
    for (const auto& [x, y] : {std::pair{3, 4}, {5, 5}, {1008, 600}, {600, 1008}, {5, 1006}})
        EXPECT_EQ(page.Pixel(x, y), kWhite) << x << "," << y;

    // The axes cross at panel pixel (132, 264): page (256, 506).
    const struct {
        std::int32_t X, Y;
        TBGRAPixel Color;
    } axes[] = {{8, 506, kAxesGrey},    {7, 506, kWhite},  {1003, 506, kAxesGrey},
                {1004, 506, kWhite}, {256, 8, kAxesGrey},  {256, 7, kWhite},
                {256, 1003, kAxesGrey},    {256, 1004, kWhite}, {900, 505, kWhite}};
    // x = 0 lies a quarter along the 1000 pixels, 6 + 250 = 256, and y = 0 halfway, 6 + 500 = 506.
    // The axes run from 8 to 1003, two pixels short of the area at both ends.
    for (const auto& pixel : axes) EXPECT_EQ(page.Pixel(pixel.X, pixel.Y), pixel.Color) << pixel.X << "," << pixel.Y;
}

TEST_F(ExportPageTest, CurvesAreDrawnTwoPixelsWideInTheirPageColours) {
    // The domain is 4 wide, so one unit is 250 pixels. Column 500 is looked at because the y axis
    // lies at 506; six pixels aside, the smaller circle is lower by only 36 / 500, about 0.07
    // pixel. Green falls from 255 on white to 0 in the full colour, so a value below 55 means that
    // over three quarters of the pixel is covered.
    Draw("x^2+y^2-1;x^2+y^2-2.25");
    Compose(Nothing);
    // The circles' tops at page rows 256 and 131 (centre 506, radii 250 and 375).
    EXPECT_EQ(Bitmap().Pixel(500, 256), FunctionColorBGRA[1]);
    // Mostly covered: formula 1's colour has no green.
    EXPECT_LT(Bitmap().Pixel(500, 255).Green, 55);
    EXPECT_EQ(Bitmap().Pixel(500, 253), kWhite);
    EXPECT_EQ(Bitmap().Pixel(500, 131), FunctionColorBGRA[2]);
    EXPECT_EQ(FunctionColorBGRA[1], (TBGRAPixel{221, 0, 255, 255}));
}

TEST_F(ExportPageTest, FormulaWithoutCurveGivesItsTextButNoCurve) {
    Draw("x^2+y^2+1");
    Compose(InputOnly);

    EXPECT_EQ(Page.TextBlocks[1].Lines, Lines{"     x^2+y^2+1 = 0"});
    // Right and Bottom lie just outside the area, so the loops stop before them and the frame is
    // not scanned.
    const TPageRect area = Page.CurvesRect;
    for (std::int32_t y = area.Top; y < area.Bottom; ++y)
        for (std::int32_t x = area.Left; x < area.Right; ++x) {
            const TBGRAPixel pixel = Bitmap().Pixel(x, y);
            // ASSERT ends the test at the first wrong pixel, where EXPECT could report up to a
            // million.
            ASSERT_TRUE(pixel == kWhite || pixel == kAxesGrey) << x << "," << y;
        }
}

TEST_F(ExportPageTest, FirstLineOfEachFormulaHasItsColourMark) {
    Draw("x-1;y-1;x+1;y+1");
    Compose(InputOnly);
    ASSERT_EQ(Page.BlockCount, 5);

    const std::int32_t mark = WidthAt(22, "     ");
    for (std::int32_t i = 1; i <= 4; ++i) {
        const std::string& line = Page.TextBlocks[i].Lines[0];
        // The line and the mark's width together are centred on the page. nearbyint takes a half
        // to the even number, 300.5 to 300, where lround would give 301 and move the expected
        // column by a pixel.
        const std::int32_t x = static_cast<std::int32_t>(std::nearbyint((1012 - mark - WidthAt(22, line)) * 0.5));
        // For formula 1 the line starts at 1006 + 27 = 1033 and its mark covers rows 1046 to 1048.
        // Across, the mark runs from x to x + mark - 4; the pixels just outside on all four sides
        // are checked as well.
        const std::int32_t top = 1006 + 27 * i;
        const TBGRAPixel color = FunctionColorBGRA[i];
        for (std::int32_t row = top + 13; row <= top + 15; ++row) {
            EXPECT_EQ(Bitmap().Pixel(x, row), color) << "formula " << i << " row " << row;
            EXPECT_EQ(Bitmap().Pixel(x + mark - 4, row), color) << "formula " << i << " row " << row;
            EXPECT_NE(Bitmap().Pixel(x - 1, row), color) << "formula " << i << " row " << row;
            EXPECT_NE(Bitmap().Pixel(x + mark - 3, row), color) << "formula " << i << " row " << row;
        }
        EXPECT_NE(Bitmap().Pixel(x, top + 12), color) << "formula " << i;
        EXPECT_NE(Bitmap().Pixel(x, top + 16), color) << "formula " << i;
    }
}

// A chosen colour is the formula's mark and curve on the page; a hidden
// formula is not on the page: neither its curves nor its text and mark.
TEST_F(ExportPageTest, ChosenColoursMarkTheirFormulasAndHiddenOnesLeaveThePage) {
    Draw("x-1;y-1;x+1;y+1");
    const std::array<TColor32, 4> chosen{0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u};
    for (std::int32_t i = 1; i <= 4; ++i) Drawing.TakeColour(i, chosen[static_cast<std::size_t>(i - 1)]);
    Drawing.TakeShown(3, false);
    Compose(InputOnly);
    // Formulas 1, 2 and 4, then the domain.
    ASSERT_EQ(Page.BlockCount, 4);
    const std::array<std::int32_t, 3> listed{1, 2, 4};
    for (std::size_t b = 0; b < listed.size(); ++b) EXPECT_EQ(Page.TextBlocks[b + 1].FormulaNumber, listed[b]);

    const std::int32_t mark = WidthAt(22, "     ");
    const TPageRect area = Page.CurvesRect;
    for (std::int32_t i = 1; i <= 4; ++i) {
        const TColor32 argb = chosen[static_cast<std::size_t>(i - 1)];
        const TBGRAPixel color{static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 8),
                               static_cast<std::uint8_t>(argb >> 16), 0xFF};
        std::int32_t onCurves = 0;
        for (std::int32_t y = area.Top; y < area.Bottom; ++y)
            for (std::int32_t px = area.Left; px < area.Right; ++px) onCurves += Bitmap().Pixel(px, y) == color ? 1 : 0;
        std::int32_t onTexts = 0;
        for (std::int32_t y = area.Bottom; y < Bitmap().Height(); ++y)
            for (std::int32_t px = 0; px < 1012; ++px) onTexts += Bitmap().Pixel(px, y) == color ? 1 : 0;
        if (i == 3) {
            EXPECT_EQ(onCurves, 0);
            EXPECT_EQ(onTexts, 0);
            continue;
        }
        EXPECT_GT(onCurves, 500) << "formula " << i;
        // The mark beside the formula's first line, in the block it got.
        const std::size_t b = static_cast<std::size_t>(i == 4 ? 3 : i);
        const std::string& line = Page.TextBlocks[b].Lines[0];
        const std::int32_t x = static_cast<std::int32_t>(std::nearbyint((1012 - mark - WidthAt(22, line)) * 0.5));
        const std::int32_t top = 1006 + 27 * static_cast<std::int32_t>(b);
        EXPECT_EQ(Bitmap().Pixel(x, top + 14), color) << "formula " << i;
    }
}

TEST_F(ExportPageTest, ContinuationLineHasNoMark) {
    std::string formula = "x";
    for (int k = 0; k < 80; ++k) formula += "+x";
    Draw(formula);
    Compose(InputOnly);

    const Lines& lines = Page.TextBlocks[1].Lines;
    ASSERT_GE(lines.size(), 2u);
    // A formula breaks before a plus and goes on without an indent, unlike the domain line.
    EXPECT_EQ(lines[1].substr(0, 2), "+x");
    const TBGRAPixel color = FunctionColorBGRA[1];
    // The second line takes rows 1060 to 1086, which are searched over the whole page width.
    const std::int32_t secondTop = 1006 + 2 * 27;
    for (std::int32_t y = secondTop; y < secondTop + 27; ++y)
        for (std::int32_t x = 0; x < 1012; ++x) ASSERT_NE(Bitmap().Pixel(x, y), color) << x << "," << y;
}

}  // namespace
}  // namespace vantorel
