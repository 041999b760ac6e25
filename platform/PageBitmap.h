#pragma once

#include <cstdint>
#include <string>

#include <QImage>

#include "common/Colors.h"
#include "platform/PageText.h"

namespace vantorel {

// An off-screen page that starts fully transparent (every pixel zero), is
// painted through a TPageSurface over its Device(), and is written to a
// file in the format its extension names. Its fonts measure texts as they
// are drawn on it.
class TPageBitmap : public TPageText {
public:
    TPageBitmap(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return Image.width(); }
    std::int32_t Height() const { return Image.height(); }

    // A new size; every pixel is transparent again.
    void SetSize(std::int32_t width, std::int32_t height);

    TBGRAPixel Pixel(std::int32_t x, std::int32_t y) const;

    // What a surface paints the page on.
    QPaintDevice& Device() { return Image; }

    // Writes the page in the format of the name's extension, through a
    // temporary file in the same folder that takes the name only once it is
    // complete, so that a failure never leaves a partial file. Formats that
    // store no alpha get the page laid over white. Throws Error.
    void SaveToFile(const std::string& fileName) const;

    // The page as premultiplied ARGB, for showing it and for tests.
    const QImage& View() const { return Image; }

private:
    QImage Image;
};

}  // namespace vantorel
