#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <QPainter>

#include "common/Points.h"
#include "common/Colors.h"
#include "platform/PageText.h"

class QPaintDevice;

namespace vantorel {

// A rectangle of pixels, right and bottom exclusive.
struct TPageRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const TPageRect&, const TPageRect&) = default;
};

// What a page is painted on, in page pixels whatever the device: a page
// bitmap, an SVG document or a PDF page. Painting starts when the surface is
// made and ends when it is destroyed. Lines, rectangles and texts stay
// vector shapes on a vector device.
class TPageSurface : public TPageText {
public:
    // The device must have room for width x height page pixels, its width
    // holding exactly the page's width.
    TPageSurface(QPaintDevice& device, std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return PageWidth; }
    std::int32_t Height() const { return PageHeight; }

    // The page, or the part of it inside the clip rectangle, in an opaque colour.
    void Fill(TBGRAPixel color);

    // The text left-aligned with the top of its line at (x, y).
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text, TBGRAPixel color);

    // One-pixel lines with both ends included, in an opaque colour.
    void DrawHorizLine(std::int32_t x1, std::int32_t y, std::int32_t x2, TBGRAPixel color);
    void DrawVertLine(std::int32_t x, std::int32_t y1, std::int32_t y2, TBGRAPixel color);
    // The one-pixel outline just inside the rectangle.
    void DrawRectangle(const TPageRect& rect, TBGRAPixel color);

    // Open polylines through the points, stroked width wide with round
    // joins and ends and antialiased edges, filled as one shape: where they
    // overlap they are covered once. A lone polyline is stroked as it is.
    void DrawPolyLines(std::span<const std::vector<TFloatPoint>> polylines, TBGRAPixel color, float width);

    // Closed polygons filled as one shape by the even-odd rule, with
    // antialiased edges, in the colour and its alpha: a vector shape on a
    // vector device.
    void FillPolygons(std::span<const std::vector<TFloatPoint>> polygons, TBGRAPixel color);

    // Later drawing changes only pixels inside the rectangle (and the page).
    void SetClipRect(const TPageRect& rect);
    const TPageRect& ClipRect() const { return Clip; }

private:
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, TBGRAPixel color);

    QPainter Painter;
    std::int32_t PageWidth;
    std::int32_t PageHeight;
    TPageRect Clip;
};

}  // namespace vantorel
