#include "viewer/AxisNumbersPainting.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>

#include "platform/Fonts.h"
#include "model/AxisNumbers.h"

namespace vantorel {
namespace {

// Lighter than the axes' grey 204, so that the axes stand out over it.
constexpr QRgb kGridColor = 0xFFEBEBEB;
constexpr QRgb kNumberColor = 0xFF707070;
constexpr int kNumberPixels = 10;

// Rounds to the nearest pixel, halves to the even one by default: 2.5 gives 2, 3.5 gives 4.
int Pixel(double position) { return static_cast<int>(std::nearbyint(position)); }

}  // namespace

void PaintAxisNumbers(TBitmap32& buffer, const TDomainRecord& domain) {
    const QFont font = Font("DejaVu Sans", kSansFallback, kNumberPixels, false);
    const QFontMetrics metrics(font);
    const TAxisNumbers numbers = PlaceAxisNumbers(
        domain, [&metrics](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); },
        metrics.height());

    QImage image = buffer.View();
    QPainter painter(&image);
    for (const double column : numbers.Columns) painter.fillRect(Pixel(column), 0, 1, kPanelSize, QColor(kGridColor));
    for (const double row : numbers.Rows) painter.fillRect(0, Pixel(row), kPanelSize, 1, QColor(kGridColor));
    painter.setFont(font);
    painter.setPen(QColor(kNumberColor));
    // drawText takes the baseline, not the top: a box at 100 with an ascent of 9 is drawn at 109.
    for (const TAxisLabel& label : numbers.Labels)
        painter.drawText(label.Box.Left, label.Box.Top + metrics.ascent(), QString::fromStdString(label.Text));
}

}  // namespace vantorel
