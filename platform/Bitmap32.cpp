/*
 * Draws lines into a memory buffer of 32-bit pixels, taking logical coordinates and painting the
 * block of device pixels that each logical pixel covers. LineTo walks from the pen position, which
 * is kept between calls, and sends each step through Plot, which clips and scales it, to
 * PlotDevice, which overwrites or blends. The buffer starts out white, and View shows it to Qt
 * without a copy.
 */
#include "platform/Bitmap32.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vantorel {
namespace {

std::uint32_t Channel(TColor32 color, int shift) { return (color >> shift) & 0xFF; }

// src over dst by src's alpha, channel by channel, rounded.
TColor32 BlendOver(TColor32 src, TColor32 dst) {
    const std::uint32_t a = Channel(src, 24);
    TColor32 result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // Adding 127 before dividing by 255 rounds to nearest: 200 over 100 at alpha 51 gives
        // 30727 / 255 = 120.
        const std::uint32_t mixed = (Channel(src, shift) * a + Channel(dst, shift) * (255 - a) + 127) / 255;
        result |= mixed << shift;
    }
    const std::uint32_t alpha = a + (Channel(dst, 24) * (255 - a) + 127) / 255;
    return result | (alpha << 24);
}

// floor(numerator / denominator) for a positive denominator.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator) {
    // C++ division truncates toward zero, so -7 / 2 gives -3 with remainder -1, and the correction
    // makes it -4.
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// The device pixels that size logical pixels cover, the last one partly.
std::int32_t DeviceSize(std::int32_t size, double ratio) {
    return static_cast<std::int32_t>(std::ceil(size * ratio));
}

}  // namespace

TBitmap32::TBitmap32(std::int32_t width, std::int32_t height, double ratio)
    : LogicalWidth(width),
      LogicalHeight(height),
      PixelRatio(ratio),
      BufferWidth(DeviceSize(width, ratio)),
      BufferHeight(DeviceSize(height, ratio)),
      Pixels(static_cast<std::size_t>(BufferWidth) * BufferHeight, 0xFFFFFFFF) {}

void TBitmap32::Clear(TColor32 color) {
    // White and black, the usual backgrounds, are one byte repeated, which
    // memset writes many times faster than a loop of words.
    const auto byte = static_cast<unsigned char>(color & 0xFF);
    if (color == byte * 0x01010101u)
        std::memset(Pixels.data(), byte, Pixels.size() * sizeof(TColor32));
    else
        std::fill(Pixels.begin(), Pixels.end(), color);
}

void TBitmap32::MoveTo(std::int32_t x, std::int32_t y) {
    PenX = x;
    PenY = y;
}

// Neighbouring pixels share an edge, so their blocks neither overlap, which would blend a device
// pixel twice, nor leave gaps. The last edge is the buffer's own: at ratio 1.5, 3 logical pixels
// take 5 device pixels, and floor(4.5) = 4 would leave the fifth unpainted.
std::int32_t TBitmap32::DeviceEdge(std::int32_t logical, std::int32_t logicalSize, std::int32_t deviceSize) const {
    if (logical >= logicalSize) return deviceSize;
    return std::min(deviceSize, static_cast<std::int32_t>(std::floor(logical * PixelRatio)));
}

void TBitmap32::Plot(std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= LogicalWidth || y >= LogicalHeight) return;
    const std::int32_t right = DeviceEdge(x + 1, LogicalWidth, BufferWidth);
    const std::int32_t bottom = DeviceEdge(y + 1, LogicalHeight, BufferHeight);
    for (std::int32_t row = DeviceEdge(y, LogicalHeight, BufferHeight); row < bottom; ++row)
        for (std::int32_t column = DeviceEdge(x, LogicalWidth, BufferWidth); column < right; ++column)
            PlotDevice(column, row);
}

void TBitmap32::PlotDevice(std::int32_t x, std::int32_t y) {
    TColor32& pixel = Pixels[Index(x, y)];
    pixel = DrawMode == TDrawMode::Opaque ? PenColor : BlendOver(PenColor, pixel);
}

void TBitmap32::LineTo(std::int32_t x, std::int32_t y) {
    const std::int64_t dx = std::int64_t{x} - PenX;
    const std::int64_t dy = std::int64_t{y} - PenY;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    // One pixel per step along the longer side; the other coordinate is the
    // line's, rounded half up. Step `steps` would be the end pixel.
    const std::int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t majorStart = alongX ? PenX : PenY;
    const std::int64_t majorDirection = (alongX ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorStart = alongX ? PenY : PenX;
    const std::int64_t minorDelta = alongX ? dy : dx;
    const std::int64_t majorSize = alongX ? LogicalWidth : LogicalHeight;

    // Only the steps whose major coordinate lies inside the buffer.
    std::int64_t first = 0;
    // The end pixel is left to the next line, so joined lines do not blend their common point
    // twice. For a line of length zero last is -1, the loop does not run and nothing divides by
    // zero.
    std::int64_t last = steps - 1;
    if (majorDirection > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorSize - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorSize - 1));
        last = std::min(last, majorStart);
    }
    for (std::int64_t t = first; t <= last; ++t) {
        const std::int64_t major = majorStart + majorDirection * t;
        // From (0, 0) to (4, -2), step 1 gives 0 / 8 = 0 and step 2 gives -4 / 8, floored to -1;
        // truncation would bend lines that run toward smaller coordinates.
        const std::int64_t minor = minorStart + FloorDiv(2 * t * minorDelta + steps, 2 * steps);
        if (minor < 0 || minor >= (alongX ? LogicalHeight : LogicalWidth)) continue;
        if (alongX)
            Plot(static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor));
        else
            Plot(static_cast<std::int32_t>(minor), static_cast<std::int32_t>(major));
    }
    // The pen moves even when the whole line was clipped away, so the next one starts from the
    // right point.
    MoveTo(x, y);
}

QImage TBitmap32::View() {
    // The image borrows Pixels, so it must not outlive the bitmap, and later drawing shows through
    // it. Format_RGB32 ignores the alpha byte.
    QImage view(reinterpret_cast<uchar*>(Pixels.data()), BufferWidth, BufferHeight,
                BufferWidth * static_cast<qsizetype>(sizeof(TColor32)), QImage::Format_RGB32);
    view.setDevicePixelRatio(PixelRatio);
    return view;
}

}  // namespace vantorel
