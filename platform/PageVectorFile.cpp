#include "platform/PageVectorFile.h"

#include <cmath>

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "common/Error.h"

namespace vantorel {
namespace {

// A page pixel is a CSS pixel: 96 to the inch, 0.75 point.
constexpr int kPixelsPerInch = 96;
constexpr double kPointsPerPixel = 0.75;
constexpr const char* kCreator = "Vantorel2D";

void Open(QSaveFile& file, const std::string& fileName) {
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Cannot write " + fileName + ": " + file.errorString().toStdString());
}

void Commit(QSaveFile& file, const std::string& fileName) {
    if (!file.commit()) throw Error("Cannot write " + fileName + ": " + file.errorString().toStdString());
}

}  // namespace

void WriteSvgPage(const std::string& fileName, std::int32_t width, std::int32_t height, const TPagePainting& paint) {
    QSaveFile file(QString::fromStdString(fileName));
    Open(file, fileName);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setResolution(kPixelsPerInch);
        generator.setSize(QSize(width, height));
        generator.setViewBox(QRect(0, 0, width, height));
        generator.setTitle(kCreator);
        TPageSurface surface(generator, width, height);
        paint(surface);
    }
    Commit(file, fileName);
}

void WritePdfPage(const std::string& fileName, std::int32_t width, std::int32_t height, const TPagePainting& paint) {
    QSaveFile file(QString::fromStdString(fileName));
    Open(file, fileName);
    {
        QPdfWriter writer(&file);
        writer.setCreator(kCreator);
        writer.setResolution(kPixelsPerInch);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(width * kPointsPerPixel, std::ceil(height * kPointsPerPixel)),
                                     QPageSize::Point, {}, QPageSize::ExactMatch));
        TPageSurface surface(writer, width, height);
        paint(surface);
    }
    Commit(file, fileName);
}

}  // namespace vantorel
