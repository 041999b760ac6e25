#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/DomainRecord.h"

namespace vantorel {

// A rectangle of panel pixels, right and bottom exclusive.
struct TLabelBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

struct TAxisLabel {
    std::string Text;
    TLabelBox Box;
};

// The light grid and the numbers on the panel, in panel pixels.
struct TAxisNumbers {
    // Where the vertical grid lines cross the panel, at the x ticks, and the
    // horizontal ones, at the y ticks; not rounded.
    std::vector<double> Columns;
    std::vector<double> Rows;
    // The x numbers, then the y numbers.
    std::vector<TAxisLabel> Labels;
    std::size_t XLabels = 0;
};

// The width of a text, in panel pixels, in the font of the labels.
using TTextWidth = std::function<std::int32_t(const std::string&)>;

// The grid and the labels of the domain's ticks. Each label stands beside
// its tick, never across a grid line, so that no line runs into a digit or
// a minus sign: the x numbers under the horizontal axis (above it when
// there is no room below, or a grid line runs along there), each starting
// just right of its tick; the y numbers left of the vertical axis (right of
// it when there is no room, or a grid line runs down there), each just above
// its tick. An axis out of the panel leaves its numbers along the panel's
// bottom, or left, edge. Where the labels of neighbouring ticks would not
// fit between them, as deep in a zoom, the ticks step further apart and
// fewer are labelled. A tick at an axis gets no label, and a label is
// dropped when it would leave the panel, touch an axis in view or come near
// a label placed before it: x numbers first, each axis from its lowest value up.
TAxisNumbers PlaceAxisNumbers(const TDomainRecord& domain, const TTextWidth& textWidth, std::int32_t textHeight);

}  // namespace vantorel
