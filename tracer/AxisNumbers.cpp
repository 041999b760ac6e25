#include "tracer/AxisNumbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tracer/AxisTicks.h"

namespace vantorel {
namespace {

// From a label to the axis it stands beside, and to the panel's edge.
constexpr std::int32_t kAxisGap = 3;
constexpr std::int32_t kEdgeGap = 2;
// The least room between two labels.
constexpr std::int32_t kLabelGap = 4;

bool InPanel(std::int32_t pixel) { return 0 <= pixel && pixel < kPanelSize; }

std::int32_t Round(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

bool Apart(const TLabelBox& a, const TLabelBox& b) {
    return a.Right + kLabelGap <= b.Left || b.Right + kLabelGap <= a.Left || a.Bottom + kLabelGap <= b.Top ||
           b.Bottom + kLabelGap <= a.Top;
}

// The labels kept so far and what they must keep clear of.
class TLabelPlaces {
public:
    explicit TLabelPlaces(TPoint axes) : Axes(axes) {}

    void Add(std::string text, const TLabelBox& box) {
        if (box.Left < 0 || box.Top < 0 || box.Right > kPanelSize || box.Bottom > kPanelSize) return;
        if (InPanel(Axes.X) && box.Left - kAxisGap < Axes.X && Axes.X < box.Right + kAxisGap) return;
        if (InPanel(Axes.Y) && box.Top - kAxisGap < Axes.Y && Axes.Y < box.Bottom + kAxisGap) return;
        for (const TAxisLabel& label : Labels)
            if (!Apart(label.Box, box)) return;
        Labels.push_back({std::move(text), box});
    }

    std::vector<TAxisLabel> Labels;

private:
    TPoint Axes;
};

std::int32_t Widest(const std::vector<std::string>& texts, const TTextWidth& textWidth) {
    std::int32_t widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, textWidth(text));
    return widest;
}

}  // namespace

// Positions follow the panel map in double precision, so that a grid line
// rounds to the pixel of the axis at the same value.
TAxisNumbers PlaceAxisNumbers(const TDomainRecord& domain, const TTextWidth& textWidth, std::int32_t textHeight) {
    TAxisNumbers numbers;
    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint);
    TLabelPlaces places(axes);

    const TAxisTicks xTicks = TicksBetween(domain.MinCorner[0], domain.MaxCorner[0], domain.PanelScale[0]);
    const std::vector<std::string> xTexts = TickLabels(xTicks);
    std::int32_t top = kPanelSize - kEdgeGap - textHeight;
    if (InPanel(axes.Y)) top = axes.Y + kAxisGap + 1 + textHeight <= kPanelSize ? axes.Y + kAxisGap + 1
                                                                                  : axes.Y - kAxisGap - textHeight;
    for (std::int64_t i = xTicks.First; i <= xTicks.Last; ++i) {
        const double column = domain.PanelScale[0] * xTicks.Value(i) + domain.PanelOffset[0];
        numbers.Columns.push_back(column);
        const std::string& text = xTexts[static_cast<std::size_t>(i - xTicks.First)];
        const std::int32_t width = textWidth(text);
        const std::int32_t left = Round(column - width * 0.5);
        places.Add(text, {left, top, left + width, top + textHeight});
    }

    const TAxisTicks yTicks = TicksBetween(domain.MinCorner[1], domain.MaxCorner[1], domain.PanelScale[1]);
    const std::vector<std::string> yTexts = TickLabels(yTicks);
    const std::int32_t widest = Widest(yTexts, textWidth);
    // Right-aligned left of the axis, else left-aligned right of it.
    const bool leftOfAxis = InPanel(axes.X) && axes.X - kAxisGap - widest >= 0;
    for (std::int64_t i = yTicks.First; i <= yTicks.Last; ++i) {
        const double row = domain.PanelOffset[1] - domain.PanelScale[1] * yTicks.Value(i);
        numbers.Rows.push_back(row);
        const std::string& text = yTexts[static_cast<std::size_t>(i - yTicks.First)];
        const std::int32_t width = textWidth(text);
        std::int32_t left = kEdgeGap;
        if (InPanel(axes.X)) left = leftOfAxis ? axes.X - kAxisGap - width : axes.X + kAxisGap + 1;
        const std::int32_t labelTop = Round(row - textHeight * 0.5);
        places.Add(text, {left, labelTop, left + width, labelTop + textHeight});
    }
    numbers.Labels = std::move(places.Labels);
    return numbers;
}

}  // namespace vantorel
