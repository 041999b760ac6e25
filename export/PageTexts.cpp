#include <string>

#include "export/ExportPage.h"
#include "export/PageStyle.h"
#include "export/WrapParagraph.h"
#include "model/ParameterAddress.h"

namespace vantorel {
namespace {

constexpr std::int32_t kFormulaLineHeight = 27;
constexpr std::int32_t kParameterFontHeight = 20;
constexpr std::int32_t kParameterLineHeight = 24;
// Spaces before the domain's second and later lines; its first line starts at the margin.
constexpr std::int32_t kDomainIndent = 5;
constexpr std::int32_t kFreeTextFontHeight = 25;
constexpr std::int32_t kFreeTextLineHeight = 30;
// The blank band under the last text.
constexpr std::int32_t kTextsBandMargin = 22;

constexpr const char* kParameterSeparator = "    ";

// "t = 0.12    v = 3" for the parameters of the group used: each value as
// its field shows it, a separator after every one but the group's last.
std::string ParameterList(std::int32_t group, const TPerParameter<std::string>& captions, const LetterSet& used) {
    std::string text;
    const std::int32_t count = ParameterCount(group);
    for (std::int32_t i = 1; i <= count; ++i) {
        if (!used[static_cast<unsigned char>(ParamLetter({group, i}))]) continue;
        text += std::string(1, ParameterLetter({group, i})) + " = " + captions[TParamAddress{group, i}];
        if (i < count) text += kParameterSeparator;
    }
    return text;
}

}  // namespace

// Counts before indexing, so blocks are numbered from 1 and entry 0 stays unused. Four formulas
// can take 11 blocks (4 texts, 4 own lists, common, domain, free text), so TextBlocks must reach
// index 11.
TextBlock& TExportPage::NextBlock(std::int32_t formulaNumber, std::int32_t fontHeight, std::int32_t lineHeight) {
    ++BlockCount;
    TextBlock& block = TextBlocks[BlockCount];
    block.FormulaNumber = formulaNumber;
    block.FontHeight = fontHeight;
    block.LineHeight = lineHeight;
    TPageFont font = Text.Font();
    font.Height = fontHeight;
    Text.SetFont(font);
    return block;
}

void TExportPage::ComposeTexts(const TPageInput& input, const TPageSettings& settings) {
    for (std::size_t b = 1; b < TextBlocks.size(); ++b) TextBlocks[b].Lines.clear();
    Text.SetFont(kPageFont);
    BlockCount = 0;
    TextsHeight = 0;

    if (settings.TextChecked[0]) {
        const TFormulaSet& formulas = input.Drawing.Formulas();
        LetterSet commonUsed;
        for (std::int32_t i = 1; i <= formulas.FunctionCount(); ++i) {
            // A hidden formula is not on the page at all: neither its
            // curves nor its text, nor the common parameters only it uses.
            // Nor is a rejected piece, which draws nothing.
            if (!input.Drawing.Looks()[static_cast<std::size_t>(i - 1)].Shown || !formulas.Accepted(i)) continue;
            TextBlock& formula = NextBlock(i, kFormulaFontHeight, kFormulaLineHeight);
            // A formula typed as an equation or an inequality shows as
            // typed; an expression is the left side of "= 0".
            const std::string& text = formulas.FunctionText(i);
            const bool typedRelation = formulas.Relation(i).IsRegion() || text.find('=') != std::string::npos;
            const std::string equation = typedRelation ? text : text + " = 0";
            IndentWidth = WrapParagraph(formula, Text, equation, kTextWidth,
                                        kFormulaIndent, 0);

            const LetterSet& used = formulas.UsedLetters(i);
            for (std::int32_t c = 1; c <= kCommonParameters; ++c) {
                const auto letter = static_cast<unsigned char>(ParamLetter({1, c}));
                if (used[letter]) commonUsed.set(letter);
            }
            const std::string own = ParameterList(i + 1, input.ParamCaptions, used);
            if (!own.empty())
                WrapParagraph(NextBlock(0, kParameterFontHeight, kParameterLineHeight), Text, own, kTextWidth, 0, 0);
        }
        if (commonUsed.any())
            WrapParagraph(NextBlock(0, kParameterFontHeight, kParameterLineHeight), Text,
                          "Common parameters:  " + ParameterList(1, input.ParamCaptions, commonUsed),
                          kTextWidth, 0, 0);

        const std::array<std::string, 4>& domain = input.DomainCaptions;
        WrapParagraph(NextBlock(0, kFormulaFontHeight, kFormulaLineHeight), Text,
                      domain[0] + "  <  x  <  " + domain[1] + " ,     " + domain[2] + "  <  y  <  " + domain[3],
                      kTextWidth, 0, kDomainIndent);
    }
    if (settings.TextChecked[1] && !settings.SubText.empty())
        WrapParagraph(NextBlock(0, kFreeTextFontHeight, kFreeTextLineHeight), Text, settings.SubText, kTextWidth, 0,
                      0);

    TextsHeight = kTextsBandMargin;
    for (std::int32_t b = 1; b <= BlockCount; ++b)
        TextsHeight += static_cast<std::int32_t>(TextBlocks[b].Lines.size()) * TextBlocks[b].LineHeight;
}

}  // namespace vantorel
