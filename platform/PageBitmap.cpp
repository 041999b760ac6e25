/*
 * Keeps a page as a premultiplied image and encodes it in the format a file name asks for.
 * SaveToFile checks that Qt has a writer, lays the page over white where needed, encodes it into
 * memory and hands the finished bytes to WritePageFile. An encoding failure therefore throws
 * before the target file is touched.
 */
#include "platform/PageBitmap.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include "common/Error.h"
#include "platform/PageFile.h"

namespace vantorel {
namespace {

// Premultiplied, so that the painter blends without converting.
constexpr QImage::Format kPageFormat = QImage::Format_ARGB32_Premultiplied;

// Writers that store the alpha channel; every other writer gets the page laid
// over white, as a transparent page would otherwise turn black.
constexpr std::array<std::string_view, 6> kAlphaFormats{"png", "ico", "cur", "tif", "tiff", "webp"};

}  // namespace

TPageBitmap::TPageBitmap(std::int32_t width, std::int32_t height) {
    SetSize(width, height);
}

void TPageBitmap::SetSize(std::int32_t width, std::int32_t height) {
    // Replaces the image, so a surface painting on Device() must be destroyed first. A new QImage
    // is uninitialised; the fill makes it transparent.
    Image = QImage(width, height, kPageFormat);
    Image.fill(Qt::transparent);
}

TBGRAPixel TPageBitmap::Pixel(std::int32_t x, std::int32_t y) const {
    const QRgb pixel = Image.pixel(x, y);
    return {static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qAlpha(pixel))};
}

void TPageBitmap::SaveToFile(const std::string& fileName) const {
    const QString name = QString::fromStdString(fileName);
    // Only the part after the last dot counts, in lower case as Qt lists its formats: "a.b.PNG"
    // gives "png".
    const QByteArray format = QFileInfo(name).suffix().toLower().toUtf8();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        throw Error("There is no image writer for the extension \"" + format.toStdString() + "\"");

    QImage page = Image;
    const std::string_view formatName(format.constData(), static_cast<std::size_t>(format.size()));
    if (std::find(kAlphaFormats.begin(), kAlphaFormats.end(), formatName) == kAlphaFormats.end()) {
        page = QImage(Image.size(), kPageFormat);
        page.fill(Qt::white);
        // The temporary painter ends with this statement, so the page is finished before the
        // writer reads it.
        QPainter(&page).drawImage(0, 0, Image);
    }

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, format);
    if (!writer.write(page)) throw Error("Cannot write \"" + fileName + "\": " + writer.errorString().toStdString());
    WritePageFile(fileName, bytes.data());
}

}  // namespace vantorel
