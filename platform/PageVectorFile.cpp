/*
 * Writes a page as SVG or PDF by running the caller's painting function on a TPageSurface over a
 * Qt document device. The whole document is built in memory, and WritePageFile gets it only when
 * painting is over, so an exception from the painting leaves the file alone. The inner block in
 * each function matters: leaving it ends the painter, which completes the document in the buffer.
 */
#include "platform/PageVectorFile.h"

#include <cmath>

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/PageFile.h"

namespace vantorel {
namespace {

// A page pixel is a CSS pixel: 96 to the inch, 0.75 point.
constexpr int kPixelsPerInch = 96;
constexpr double kPointsPerPixel = 0.75;
constexpr const char* kCreator = "Vantorel2D";

}  // namespace

void WriteSvgPage(const std::string& fileName, std::int32_t width, std::int32_t height, const TPagePainting& paint) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&bytes);
        generator.setResolution(kPixelsPerInch);
        generator.setSize(QSize(width, height));
        generator.setViewBox(QRect(0, 0, width, height));
        generator.setTitle(kCreator);
        // Made after the generator and so destroyed before it, as a painter must end while its
        // device exists.
        TPageSurface surface(generator, width, height);
        paint(surface);
    }
    WritePageFile(fileName, bytes.data());
}

void WritePdfPage(const std::string& fileName, std::int32_t width, std::int32_t height, const TPagePainting& paint) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setCreator(kCreator);
        writer.setResolution(kPixelsPerInch);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // A height of 101 pixels is 75.75 points and becomes 76, a third of a pixel more.
        writer.setPageSize(QPageSize(QSizeF(width * kPointsPerPixel, std::ceil(height * kPointsPerPixel)),
                                     QPageSize::Point, {}, QPageSize::ExactMatch));
        TPageSurface surface(writer, width, height);
        paint(surface);
    }
    WritePageFile(fileName, bytes.data());
}

}  // namespace vantorel
