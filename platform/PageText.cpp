#include "platform/PageText.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>

namespace vantorel {
namespace {

// The size at which a font's full height is measured to find the pixel size
// that gives the height asked for: large enough that hinting does not skew it.
constexpr int kProbePixelSize = 200;

// Texts are measured on a page bitmap, whatever the page is written as, so
// that every format gets the same layout.
const QImage& MeasuringDevice() {
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return device;
}

QFont ToQFont(const TPageFont& font) {
    QFont result(QString::fromStdString(font.Name));
    result.setBold(font.Bold);
    result.setStyleStrategy(font.Antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    // Whole-pixel advances and no kerning: a line is then exactly as wide as
    // its characters measured one by one, which is how paragraphs are wrapped.
    result.setHintingPreference(QFont::PreferFullHinting);
    result.setKerning(false);
    result.setPixelSize(kProbePixelSize);
    const QFontMetricsF probe(result, &MeasuringDevice());
    const double fullHeight = probe.ascent() + probe.descent();
    const double pixelSize = font.Height * kProbePixelSize / fullHeight;
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return result;
}

}  // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TPageText::TPageText() : Rendered(ToQFont(PageFont)) {}

void TPageText::SetFont(const TPageFont& font) {
    if (font == PageFont) return;
    PageFont = font;
    Rendered = ToQFont(font);
}

std::int32_t TPageText::TextWidth(std::string_view text) const {
    return QFontMetrics(Rendered, &MeasuringDevice()).horizontalAdvance(ToQString(text));
}

std::int32_t TPageText::Ascent() const { return QFontMetrics(Rendered, &MeasuringDevice()).ascent(); }

}  // namespace vantorel
