#include "export/ExportPage.h"

#include <cmath>
#include <string>

#include "common/Error.h"

#include "export/ExportFileName.h"
#include "export/PageStyle.h"
#include "export/WrapParagraph.h"
#include "platform/PageVectorFile.h"
#include "model/FormulaLooks.h"

namespace vantorel {
namespace {

// The curves' square and the blank margin around it; the frame lies two
// pixels outside the square.
constexpr std::int32_t kCurvesSide = 1000;
// With the square this fills the page width: 1000 + 2 * 6 = 1012.
constexpr std::int32_t kCurvesMargin = 6;
// Smaller than the margin, so the frame stays on the page: its left edge is at 6 - 2 = 4.
constexpr std::int32_t kFrameGap = 2;

constexpr std::int32_t kTitleFontHeight = 25;
constexpr std::int32_t kTitleLineHeight = 30;
// Room above and below the title's lines.
constexpr std::int32_t kTitleBandMargin = 20;

// The mark ends this far before the indentation does.
constexpr std::int32_t kMarkGap = 4;
constexpr std::int32_t kMarkRows = 3;

// Halves to even.
std::int32_t Round(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// The left edge of a line centred in the room from the page's left edge.
std::int32_t Centred(std::int32_t room, std::int32_t lineWidth) { return Round((room - lineWidth) * 0.5); }

}  // namespace

void TExportPage::Compose(const TPageInput& input, const TPageSettings& settings) {
    Layout(input, settings);
    // The bitmap is sized from PageHeight, which is right only once Layout has set the title and
    // text heights.
    theBm = std::make_unique<TPageBitmap>(kPageWidth, PageHeight());
    TPageSurface surface(theBm->Device(), kPageWidth, PageHeight());
    Paint(surface, input.Drawing, settings);
}

void TExportPage::Write(const std::string& fileName, const TPageInput& input, const TPageSettings& settings) {
    // The vector writers get the painting as a callback, because they supply the surface it draws
    // on. It captures by reference and is used only within this call.
    const auto paint = [&](TPageSurface& surface) { Paint(surface, input.Drawing, settings); };
    switch (PageFormatOf(fileName)) {
    case TPageFormat::Svg:
        Layout(input, settings);
        WriteSvgPage(fileName, kPageWidth, PageHeight(), paint);
        break;
    case TPageFormat::Pdf:
        Layout(input, settings);
        WritePdfPage(fileName, kPageWidth, PageHeight(), paint);
        break;
    case TPageFormat::Image:
        // Compose does its own Layout, so this case does not call it separately.
        Compose(input, settings);
        theBm->SaveToFile(fileName);
        break;
    }
}

void TExportPage::Layout(const TPageInput& input, const TPageSettings& settings) {
    ComposeTitle(settings.Title);
    ComposeTexts(input, settings);
    // The height is known only after both the title and the texts are wrapped. Throwing here comes
    // before Compose allocates the bitmap or Write opens a vector page.
    if (PageHeight() > kMaxPageHeight)
        throw Error("The page would be " + std::to_string(PageHeight()) + " pixels high, more than the " +
                    std::to_string(kMaxPageHeight) + " a page may have: shorten its title or texts");
    // A one-line title takes 30 + 20 = 50 pixels, which puts the square's top at 56 and its bottom
    // at 1056.
    CurvesRect = {kCurvesMargin, TitleHeight + kCurvesMargin, kCurvesMargin + kCurvesSide,
                  TitleHeight + kCurvesMargin + kCurvesSide};
    TPageFont font = kPageFont;
    font.Height = kFormulaFontHeight;
    // The indentation has to be measured in the formulas' font, as the width of a space depends on
    // it.
    Text.SetFont(font);
    IndentWidth = Text.TextWidth(std::string(kFormulaIndent, ' '));
}

std::int32_t TExportPage::PageHeight() const { return kCurvesSide + 2 * kCurvesMargin + TitleHeight + TextsHeight; }

void TExportPage::Paint(TPageSurface& surface, const TDrawing& drawing, const TPageSettings& settings) const {
    if (!settings.Transparent) surface.Fill(kPageBackground);
    DrawPage(surface, drawing.Looks());
    surface.SetClipRect(CurvesRect);
    if (settings.AxisNumbers) DrawAxisNumbers(surface, CurvesRect, drawing.Domain());
    DrawCurvesOnPage(surface, CurvesRect, drawing);
}

void TExportPage::ComposeTitle(const std::string& title) {
    TextBlock& block = TextBlocks[0];
    // The block and height may still hold the last export's title; clearing them first makes an
    // empty title take no room.
    block.Lines.clear();
    TitleHeight = 0;
    if (title.empty()) return;

    TPageFont font = kPageFont;
    font.Bold = true;
    font.Height = kTitleFontHeight;
    // The font is set before wrapping, because the line breaks depend on the measured widths.
    Text.SetFont(font);
    block = {0, kTitleFontHeight, kTitleLineHeight, 0, {}};
    WrapParagraph(block, Text, title, kTextWidth, 0, 0);
    // If wrapping yields no lines, the height stays 0 and no empty band is left on top.
    if (!block.Lines.empty())
        TitleHeight = static_cast<std::int32_t>(block.Lines.size()) * kTitleLineHeight + kTitleBandMargin;
}

void TExportPage::DrawPage(TPageSurface& surface, const TFormulaLooks& looks) const {
    surface.DrawRectangle({CurvesRect.Left - kFrameGap, CurvesRect.Top - kFrameGap, CurvesRect.Right + kFrameGap,
                           CurvesRect.Bottom + kFrameGap},
                          kFrameColor);

    TPageFont font = kPageFont;
    const TextBlock& title = TextBlocks[0];
    font.Bold = true;
    font.Height = title.FontHeight;
    surface.SetFont(font);
    for (std::size_t k = 0; k < title.Lines.size(); ++k) {
        const std::string& line = title.Lines[k];
        const std::int32_t top = title.LineHeight / 2 + static_cast<std::int32_t>(k) * title.LineHeight;
        surface.TextOut(Centred(kPageWidth, surface.TextWidth(line)), top, line, kTextColor);
    }

    font.Bold = false;
    std::int32_t y = CurvesRect.Bottom;
    for (std::int32_t b = 1; b <= BlockCount; ++b) {
        const TextBlock& block = TextBlocks[b];
        font.Height = block.FontHeight;
        surface.SetFont(font);
        for (std::size_t k = 0; k < block.Lines.size(); ++k) {
            const std::string& line = block.Lines[k];
            const std::int32_t mark = block.FormulaNumber > 0 && k == 0 ? IndentWidth : 0;
            const std::int32_t x = Centred(kPageWidth - mark, surface.TextWidth(line));
            y += block.LineHeight;
            for (std::int32_t row = 0; row < kMarkRows && mark > 0; ++row)
                surface.DrawHorizLine(x, y + block.LineHeight / 2 + row, x + mark - kMarkGap,
                                     PageColour(looks, block.FormulaNumber));
            surface.TextOut(x + mark / 2, y, line, kTextColor);
        }
    }
}

}  // namespace vantorel
