#include "platform/PageBitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QSaveFile>

#include "common/Error.h"

namespace vantorel {
namespace {

// Premultiplied, so that the painter blends without converting.
constexpr QImage::Format kPageFormat = QImage::Format_ARGB32_Premultiplied;

// The size at which a font's full height is measured to find the pixel size
// that gives the height asked for: large enough that hinting does not skew it.
constexpr int kProbePixelSize = 200;

// Writers that store the alpha channel; every other writer gets the page laid
// over white, as a transparent page would otherwise turn black.
constexpr std::array<std::string_view, 6> kAlphaFormats{"png", "ico", "cur", "tif", "tiff", "webp"};

QColor ToQColor(TBGRAPixel color) { return QColor(color.Red, color.Green, color.Blue, color.Alpha); }

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont ToQFont(const TPageFont& font) {
    QFont result(QString::fromStdString(font.Name));
    result.setBold(font.Bold);
    result.setStyleStrategy(font.Antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    // Whole-pixel advances: a line is then exactly as wide as its characters
    // measured one by one, which is how paragraphs are wrapped.
    result.setHintingPreference(QFont::PreferFullHinting);
    result.setPixelSize(kProbePixelSize);
    const QFontMetricsF probe(result);
    const double fullHeight = probe.ascent() + probe.descent();
    const double pixelSize = font.Height * kProbePixelSize / fullHeight;
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return result;
}

}  // namespace

TPageBitmap::TPageBitmap(std::int32_t width, std::int32_t height) : QtFont(ToQFont(PageFont)) {
    SetSize(width, height);
}

void TPageBitmap::SetSize(std::int32_t width, std::int32_t height) {
    Image = QImage(width, height, kPageFormat);
    Image.fill(Qt::transparent);
    Clip = {0, 0, width, height};
}

TBGRAPixel TPageBitmap::Pixel(std::int32_t x, std::int32_t y) const {
    const QRgb pixel = Image.pixel(x, y);
    return {static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qAlpha(pixel))};
}

void TPageBitmap::SetFont(const TPageFont& font) {
    if (font == PageFont) return;
    PageFont = font;
    QtFont = ToQFont(font);
}

std::int32_t TPageBitmap::TextWidth(std::string_view text) const {
    return QFontMetrics(QtFont).horizontalAdvance(ToQString(text));
}

void TPageBitmap::TextOut(std::int32_t x, std::int32_t y, std::string_view text, TBGRAPixel color) {
    QPainter painter(&Image);
    painter.setClipRect(QRect(Clip.Left, Clip.Top, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top));
    painter.setFont(QtFont);
    painter.setPen(ToQColor(color));
    painter.drawText(QPoint(x, y + QFontMetrics(QtFont).ascent()), ToQString(text));
}

void TPageBitmap::PutPixel(std::int32_t x, std::int32_t y, TBGRAPixel color) {
    if (x < Clip.Left || x >= Clip.Right || y < Clip.Top || y >= Clip.Bottom) return;
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) return;
    Image.setPixel(x, y, qPremultiply(ToQColor(color).rgba()));
}

void TPageBitmap::DrawHorizLine(std::int32_t x1, std::int32_t y, std::int32_t x2, TBGRAPixel color) {
    for (std::int32_t x = std::min(x1, x2); x <= std::max(x1, x2); ++x) PutPixel(x, y, color);
}

void TPageBitmap::DrawVertLine(std::int32_t x, std::int32_t y1, std::int32_t y2, TBGRAPixel color) {
    for (std::int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y) PutPixel(x, y, color);
}

void TPageBitmap::DrawRectangle(const TPageRect& rect, TBGRAPixel color) {
    DrawHorizLine(rect.Left, rect.Top, rect.Right - 1, color);
    DrawHorizLine(rect.Left, rect.Bottom - 1, rect.Right - 1, color);
    DrawVertLine(rect.Left, rect.Top, rect.Bottom - 1, color);
    DrawVertLine(rect.Right - 1, rect.Top, rect.Bottom - 1, color);
}

void TPageBitmap::DrawPolyLineAntialias(std::span<const TFloatPoint> points, TBGRAPixel color, float width) {
    std::vector<QPointF> vertices;
    vertices.reserve(points.size());
    for (const TFloatPoint& point : points) vertices.emplace_back(point.X, point.Y);
    QPainter painter(&Image);
    painter.setClipRect(QRect(Clip.Left, Clip.Top, Clip.Right - Clip.Left, Clip.Bottom - Clip.Top));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(vertices.data(), static_cast<int>(vertices.size()));
}

void TPageBitmap::SetClipRect(const TPageRect& rect) { Clip = rect; }

void TPageBitmap::SaveToFile(const std::string& fileName) const {
    const QString name = QString::fromStdString(fileName);
    const QByteArray format = QFileInfo(name).suffix().toLower().toUtf8();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        throw Error("There is no image writer for the extension \"" + format.toStdString() + "\"");

    QImage page = Image;
    const std::string_view formatName(format.constData(), static_cast<std::size_t>(format.size()));
    if (std::find(kAlphaFormats.begin(), kAlphaFormats.end(), formatName) == kAlphaFormats.end()) {
        page = QImage(Image.size(), kPageFormat);
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, Image);
    }

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Cannot write " + fileName + ": " + file.errorString().toStdString());
    QImageWriter writer(&file, format);
    if (!writer.write(page)) {
        file.cancelWriting();
        throw Error("Cannot write " + fileName + ": " + writer.errorString().toStdString());
    }
    if (!file.commit()) throw Error("Cannot write " + fileName + ": " + file.errorString().toStdString());
}

}  // namespace vantorel
