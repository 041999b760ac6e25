#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "export/PageInput.h"
#include "export/TextBlock.h"
#include "platform/PageBitmap.h"

namespace vantorel {

// The page width; the curves take a 1000 x 1000 square of it.
constexpr std::int32_t kPageWidth = 1012;
// Texts that would make a page higher than this (some hundred lines) are
// refused: the image would take hundreds of megabytes.
constexpr std::int32_t kMaxPageHeight = 20000;

// The page of one export: the title on top, the curves redrawn from their
// polylines in a framed square, and the chosen texts under it.
class TExportPage {
public:
    // A new page bitmap with everything drawn on it, ready to be written.
    // Throws Error, before the page is drawn, when its texts would make it
    // higher than kMaxPageHeight.
    void Compose(const TPageInput& input, const TPageSettings& settings);

    // Lays the title out in TextBlocks[0] and sets TitleHeight.
    void ComposeTitle(const std::string& title);
    // Lays the texts under the curves out in TextBlocks[1 .. BlockCount] and
    // sets TextsHeight.
    void ComposeTexts(const TPageInput& input, const TPageSettings& settings);
    // Sizes the page, places CurvesRect and draws the frame and the texts.
    void DrawPage();
    // The axes and the curves of the drawing, scaled from the panel onto rect.
    void DrawCurves2DOnBGRAbm(TPageBitmap& bitmap, const TPageRect& rect, const TDrawing& drawing) const;

    // The page of the last export.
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
    // The next block under the curves, empty, with its font set on the bitmap.
    TextBlock& NextBlock(std::int32_t formulaNumber, std::int32_t fontHeight, std::int32_t lineHeight);
};

}  // namespace vantorel
