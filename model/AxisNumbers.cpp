#include "model/AxisNumbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/AxisTicks.h"

namespace vantorel {
namespace {

// From a label to the axis it stands beside, to its tick, and to the panel's edge.
constexpr std::int32_t kAxisGap = 3;
constexpr std::int32_t kTickGap = 3;
constexpr std::int32_t kEdgeGap = 2;
// The least room between two labels.
constexpr std::int32_t kLabelGap = 4;

bool InPanel(std::int32_t pixel) { return 0 <= pixel && pixel < kPanelSize; }

std::int32_t Round(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

bool Apart(const TLabelBox& a, const TLabelBox& b) {
    return a.Right + kLabelGap <= b.Left || b.Right + kLabelGap <= a.Left || a.Bottom + kLabelGap <= b.Top ||
           b.Bottom + kLabelGap <= a.Top;
}

// Whether a grid line at one of the positions runs through [from, to).
bool LineWithin(const std::vector<double>& lines, std::int32_t from, std::int32_t to) {
    return std::any_of(lines.begin(), lines.end(), [from, to](double line) {
        const std::int32_t pixel = Round(line);
        return from <= pixel && pixel < to;
    });
}

// Of the bands [start, start + size) in order of preference, the first in
// the panel that no grid line runs through or touches; else the first in
// the panel, else the first.
std::int32_t FreeBand(const std::vector<std::int32_t>& starts, std::int32_t size, const std::vector<double>& lines) {
    std::vector<std::int32_t> inPanel;
    for (const std::int32_t start : starts)
        if (start >= 0 && start + size <= kPanelSize) inPanel.push_back(start);
    for (const std::int32_t start : inPanel)
        if (!LineWithin(lines, start - 1, start + size + 1)) return start;
    return inPanel.empty() ? starts.front() : inPanel.front();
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

// The ticks of one axis and their labels.
struct TLabelledTicks {
    TAxisTicks Ticks;
    std::vector<std::string> Texts;
};

// The ticks from min to max, stepped so far apart that every label, taking
// room(text) pixels along the axis, fits between its tick and the next.
template <typename TRoom>
TLabelledTicks RoomyTicks(double min, double max, double pixelsPerUnit, const TRoom& room) {
    TLabelledTicks labelled{TicksBetween(min, max, pixelsPerUnit), {}};
    for (;;) {
        labelled.Texts = TickLabels(labelled.Ticks);
        if (labelled.Texts.empty()) return labelled;
        std::int32_t needed = 0;
        for (const std::string& text : labelled.Texts) needed = std::max(needed, room(text));
        if (needed + kTickGap + kLabelGap <= labelled.Ticks.Step() * pixelsPerUnit) return labelled;
        labelled.Ticks = CoarserTicks(labelled.Ticks, min, max);
    }
}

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
    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint());
    TLabelPlaces places(axes);

    const TLabelledTicks x = RoomyTicks(domain.MinCorner()[0], domain.MaxCorner()[0], domain.PanelScale()[0], textWidth);
    const TLabelledTicks y = RoomyTicks(domain.MinCorner()[1], domain.MaxCorner()[1], domain.PanelScale()[1],
                                        [textHeight](const std::string&) { return textHeight; });
    for (std::int64_t i = x.Ticks.First; i <= x.Ticks.Last; ++i)
        numbers.Columns.push_back(domain.PanelScale()[0] * x.Ticks.Value(i) + domain.PanelOffset()[0]);
    for (std::int64_t i = y.Ticks.First; i <= y.Ticks.Last; ++i)
        numbers.Rows.push_back(domain.PanelOffset()[1] - domain.PanelScale()[1] * y.Ticks.Value(i));

    // Where the band of x numbers may run, by preference; the first that no
    // row of the grid runs along is taken. Rows lie too far apart to hit
    // two bands in the panel.
    std::vector<std::int32_t> tops{kPanelSize - kEdgeGap - textHeight, kPanelSize - 2 * (kEdgeGap + textHeight)};
    if (InPanel(axes.Y))
        tops = {axes.Y + kAxisGap + 1, axes.Y - kAxisGap - textHeight, axes.Y - kAxisGap - 2 * textHeight - kLabelGap};
    const std::int32_t top = FreeBand(tops, textHeight, numbers.Rows);
    for (std::size_t n = 0; n < numbers.Columns.size(); ++n) {
        const std::int32_t column = Round(numbers.Columns[n]);
        if (column == axes.X) continue;
        const std::string& text = x.Texts[n];
        const std::int32_t left = column + kTickGap;
        places.Add(text, {left, top, left + textWidth(text), top + textHeight});
    }

    numbers.XLabels = places.Labels.size();

    // The y numbers right-aligned left of the axis, else left-aligned right
    // of it; along the left edge when the axis is out of view.
    const std::int32_t widest = Widest(y.Texts, textWidth);
    std::vector<std::int32_t> lefts{kEdgeGap, kEdgeGap + widest + kLabelGap};
    if (InPanel(axes.X))
        lefts = {axes.X - kAxisGap - widest, axes.X + kAxisGap + 1, axes.X + kAxisGap + 1 + widest + kLabelGap};
    const std::int32_t bandLeft = FreeBand(lefts, widest, numbers.Columns);
    const bool rightAligned = InPanel(axes.X) && bandLeft < axes.X;
    for (std::size_t n = 0; n < numbers.Rows.size(); ++n) {
        const std::int32_t row = Round(numbers.Rows[n]);
        if (row == axes.Y) continue;
        const std::string& text = y.Texts[n];
        const std::int32_t width = textWidth(text);
        const std::int32_t left = rightAligned ? bandLeft + widest - width : bandLeft;
        const std::int32_t bottom = row - kTickGap + 1;
        places.Add(text, {left, bottom - textHeight, left + width, bottom});
    }
    numbers.Labels = std::move(places.Labels);
    return numbers;
}

}  // namespace vantorel
