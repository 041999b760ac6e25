#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "export/PageInput.h"
#include "export/TextBlock.h"
#include "platform/PageBitmap.h"
#include "platform/PageSurface.h"

namespace vantorel {

// The page width; the curves take a 1000 x 1000 square of it.
constexpr std::int32_t kPageWidth = 1012;
// Texts that would make a page higher than this (some hundred lines) are
// refused: the image would take hundreds of megabytes.
constexpr std::int32_t kMaxPageHeight = 20000;

// The page of one export: the title on top, the curves redrawn from their
// polylines in a framed square, and the chosen texts under it. It is laid
// out once and painted the same way on whatever it is written as.
class TExportPage {
public:
    // Lays the page out and paints it on a new page bitmap, theBm. Throws
    // Error, before anything is drawn, when its texts would make the page
    // higher than kMaxPageHeight; so do Write and Layout.
    void Compose(const TPageInput& input, const TPageSettings& settings);
    // Lays the page out and writes it under fileName in the format its
    // extension names: an SVG document, a PDF page, or else an image of the
    // page bitmap. Throws Error when it cannot be written.
    void Write(const std::string& fileName, const TPageInput& input, const TPageSettings& settings);

    // The title, the texts and the places of everything, measured in the
    // page's fonts.
    void Layout(const TPageInput& input, const TPageSettings& settings);
    // Lays the title out in TextBlocks[0] and sets TitleHeight.
    void ComposeTitle(const std::string& title);
    // Lays the texts under the curves out in TextBlocks[1 .. BlockCount] and
    // sets TextsHeight.
    void ComposeTexts(const TPageInput& input, const TPageSettings& settings);
    // The whole laid-out page: background, frame, texts, axes and curves.
    void Paint(TPageSurface& surface, const TDrawing& drawing, const TPageSettings& settings) const;
    // The frame and the texts.
    void DrawPage(TPageSurface& surface, const TFormulaLooks& looks) const;
    // The axes and the curves of the drawing, scaled from the panel onto rect.
    void DrawCurvesOnPage(TPageSurface& surface, const TPageRect& rect, const TDrawing& drawing) const;
    // The grid and the tick numbers the panel shows, scaled onto rect.
    void DrawAxisNumbers(TPageSurface& surface, const TPageRect& rect, const TDomainRecord& domain) const;

    std::int32_t PageHeight() const;

    // The page bitmap of the last export composed as an image.
    std::unique_ptr<TPageBitmap> theBm;
    TPageRect CurvesRect;
    // [0] the title, [1 .. BlockCount] the texts under the curves.
    std::array<TextBlock, 12> TextBlocks;
    std::int32_t TitleHeight = 0;
    std::int32_t TextsHeight = 0;
    // Five spaces of the formulas' font: the room of a formula's colour mark.
    std::int32_t IndentWidth = 0;
    std::int32_t BlockCount = 0;

private:
    // The next block under the curves, empty, with its font set for measuring.
    TextBlock& NextBlock(std::int32_t formulaNumber, std::int32_t fontHeight, std::int32_t lineHeight);

    // The fonts the texts are measured in while the page is laid out.
    TPageText Text;
};

}  // namespace vantorel
