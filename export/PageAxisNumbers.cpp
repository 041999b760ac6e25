#include <cmath>

#include "export/ExportPage.h"
#include "export/PageStyle.h"
#include "model/AxisNumbers.h"

namespace vantorel {
namespace {

// As on the panel: the grid lighter than the axes, the numbers grey.
constexpr TBGRAPixel kGridColor{235, 235, 235, 255};
constexpr TBGRAPixel kNumberColor{112, 112, 112, 255};
// The numbers' font on the page, about the panel's scaled with the curves.
constexpr std::int32_t kNumberFontHeight = 20;

}  // namespace

void TExportPage::DrawAxisNumbers(TPageSurface& surface, const TPageRect& rect, const TDomainRecord& domain) const {
    const double scale = (rect.Right - rect.Left) / static_cast<double>(kPanelSize);
    // From the panel's pixel, as the axes are placed, so that the grid line at
    // an axis's value lies under the axis.
    const auto onPage = [scale](double panel) {
        return static_cast<std::int32_t>(std::nearbyint(std::nearbyint(panel) * scale));
    };
    TPageFont font = kPageFont;
    font.Height = kNumberFontHeight;
    surface.SetFont(font);
    // Laid out in panel pixels, as the panel lays them out, from the page's widths.
    const TAxisNumbers numbers = PlaceAxisNumbers(
        domain,
        [&surface, scale](const std::string& text) {
            return static_cast<std::int32_t>(std::ceil(surface.TextWidth(text) / scale));
        },
        static_cast<std::int32_t>(std::ceil(kNumberFontHeight / scale)));

    for (const double column : numbers.Columns)
        surface.DrawVertLine(rect.Left + onPage(column), rect.Top, rect.Bottom - 1, kGridColor);
    for (const double row : numbers.Rows)
        surface.DrawHorizLine(rect.Left, rect.Top + onPage(row), rect.Right - 1, kGridColor);
    for (const TAxisLabel& label : numbers.Labels)
        surface.TextOut(rect.Left + onPage(label.Box.Left), rect.Top + onPage(label.Box.Top), label.Text,
                        kNumberColor);
}

}  // namespace vantorel
