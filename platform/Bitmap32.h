#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

#include "common/Colors.h"

namespace vantorel {

// How the pen's lines meet the pixels under them.
enum class TDrawMode {
    Opaque,  // the pen colour replaces the pixel, alpha byte included
    Blend,   // the pen colour is laid over the pixel by its alpha
};

// The 32-bit back buffer of a paint box: what is left in it is what the
// control shows, the alpha byte ignored. It covers width x height logical
// pixels with ratio device pixels to each of them, so that a screen of
// high density shows it sharp: the pen and the painters on View() work in
// logical pixels, Pixel and SetPixel in device pixels.
class TBitmap32 {
public:
    // Opaque white until something is drawn.
    TBitmap32(std::int32_t width, std::int32_t height, double ratio = 1.0);

    // The device pixels it holds.
    std::int32_t Width() const { return BufferWidth; }
    std::int32_t Height() const { return BufferHeight; }
    double Ratio() const { return PixelRatio; }

    void Clear(TColor32 color);

    TColor32 Pixel(std::int32_t x, std::int32_t y) const { return Pixels[Index(x, y)]; }
    void SetPixel(std::int32_t x, std::int32_t y, TColor32 color) { Pixels[Index(x, y)] = color; }

    TDrawMode DrawMode = TDrawMode::Blend;
    TColor32 PenColor = 0xFFFFFFFF;

    void MoveTo(std::int32_t x, std::int32_t y);

    // A line from the pen position to (x, y), without the pixel at (x, y), so
    // that lines joined end to start set every pixel once; each logical pixel
    // sets the device pixels under it. Pixels outside the buffer are
    // skipped. The pen moves to (x, y).
    void LineTo(std::int32_t x, std::int32_t y);

    // The pixels as an opaque image over the buffer's own memory, of the
    // buffer's device pixel ratio, for showing and for filling polygons;
    // valid while the buffer lives.
    QImage View();

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(BufferWidth) + static_cast<std::size_t>(x);
    }
    // The logical pixel (x, y).
    void Plot(std::int32_t x, std::int32_t y);
    void PlotDevice(std::int32_t x, std::int32_t y);
    // The first device pixel of logical pixel `logical` along a side.
    std::int32_t DeviceEdge(std::int32_t logical, std::int32_t logicalSize, std::int32_t deviceSize) const;

    std::int32_t LogicalWidth;
    std::int32_t LogicalHeight;
    double PixelRatio;
    std::int32_t BufferWidth;
    std::int32_t BufferHeight;
    std::vector<TColor32> Pixels;
    std::int32_t PenX = 0;
    std::int32_t PenY = 0;
};

}  // namespace vantorel
