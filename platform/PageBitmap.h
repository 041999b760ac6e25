#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <QFont>
#include <QImage>

#include "common/Points.h"
#include "platform/Colors.h"

namespace vantorel {

// A rectangle of pixels, right and bottom exclusive.
struct TPageRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const TPageRect&, const TPageRect&) = default;
};

// How text is drawn and measured on a page.
struct TPageFont {
    std::string Name = "DejaVu Serif Condensed";
    // The pixels from the top of the font's highest glyphs to the bottom of
    // its lowest, so that lines this far apart never overlap.
    std::int32_t Height = 12;
    bool Bold = false;
    // Off: every text pixel is either left alone or set to the text colour.
    bool Antialias = true;

    friend bool operator==(const TPageFont&, const TPageFont&) = default;
};

// An off-screen page that starts fully transparent (every pixel zero), with
// text, lines and antialiased polylines drawn over it, and written to a file
// in the format its extension names. Texts are UTF-8.
class TPageBitmap {
public:
    TPageBitmap(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return Image.width(); }
    std::int32_t Height() const { return Image.height(); }

    // A new size; every pixel is transparent again and nothing is clipped.
    void SetSize(std::int32_t width, std::int32_t height);

    TBGRAPixel Pixel(std::int32_t x, std::int32_t y) const;

    // The font of every later measure and text.
    void SetFont(const TPageFont& font);
    const TPageFont& Font() const { return PageFont; }

    std::int32_t TextWidth(std::string_view text) const;
    // The text left-aligned with the top of its line at (x, y).
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text, TBGRAPixel color);

    // One-pixel lines with both ends included, that replace the pixels under them.
    void DrawHorizLine(std::int32_t x1, std::int32_t y, std::int32_t x2, TBGRAPixel color);
    void DrawVertLine(std::int32_t x, std::int32_t y1, std::int32_t y2, TBGRAPixel color);
    // The one-pixel outline just inside the rectangle.
    void DrawRectangle(const TPageRect& rect, TBGRAPixel color);

    // An open polyline through the points, blended over the page with
    // antialiased edges and round joins and ends.
    void DrawPolyLineAntialias(std::span<const TFloatPoint> points, TBGRAPixel color, float width);

    // Later drawing changes only pixels inside the rectangle (and the page).
    void SetClipRect(const TPageRect& rect);
    const TPageRect& ClipRect() const { return Clip; }

    // Writes the page in the format of the name's extension, through a
    // temporary file in the same folder that takes the name only once it is
    // complete, so that a failure never leaves a partial file. Formats that
    // store no alpha get the page laid over white. Throws Error.
    void SaveToFile(const std::string& fileName) const;

    // The page as premultiplied ARGB, for showing it and for tests.
    const QImage& View() const { return Image; }

private:
    void PutPixel(std::int32_t x, std::int32_t y, TBGRAPixel color);

    QImage Image;
    TPageRect Clip;
    TPageFont PageFont;
    QFont QtFont;
};

}  // namespace vantorel
