#include "platform/CoverageRaster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorel {
namespace {

// The part of [a, b] (in either order) within [low, high], in a's direction.
std::pair<double, double> WithinBand(double a, double b, double low, double high) {
    return {std::clamp(a, low, high), std::clamp(b, low, high)};
}

// Where the segment (x0, y0) - (x1, y1) is at height y (y0 != y1).
double XAt(double x0, double y0, double x1, double y1, double y) { return x0 + (y - y0) * (x1 - x0) / (y1 - y0); }

// The pixel a coordinate lies in; the coordinates walked are clipped to
// the image first, well within the integers.
std::int32_t PixelOf(double v) {
    const auto truncated = static_cast<std::int32_t>(v);
    return truncated - (v < truncated ? 1 : 0);
}

// The pixel just past a coordinate, unless it lies on a pixel's border.
std::int32_t PixelAfter(double v) { return -PixelOf(-v); }

std::uint8_t CoverageByte(double winding) {
    return static_cast<std::uint8_t>(std::min(255.0, std::fabs(winding) * 256.0));
}

}  // namespace

TCoverageRaster::TCoverageRaster(std::int32_t width, std::int32_t height, double scale)
    : Width(width),
      Height(height),
      Scale(scale),
      Bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      Touched(static_cast<std::size_t>(height)),
      TouchedTop(height) {}

void TCoverageRaster::AddPolygon(std::span<const TFloatPoint> polygon) {
    if (polygon.size() < 3) return;
    Cells.clear();
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const TFloatPoint& a = polygon[k];
        const TFloatPoint& b = polygon[(k + 1) % polygon.size()];
        AddEdge(Scale * a.X, Scale * a.Y, Scale * b.X, Scale * b.Y);
    }
    Sweep();
}

void TCoverageRaster::Clear() {
    for (std::int32_t y = TouchedTop; y < TouchedBottom; ++y) {
        TTouchedSpan& span = Touched[static_cast<std::size_t>(y)];
        if (span.Left < span.Right) std::fill(&Bytes[static_cast<std::size_t>(y) * Width] + span.Left,
                                              &Bytes[static_cast<std::size_t>(y) * Width] + span.Right, 0);
        span = {};
    }
    TouchedTop = Height;
    TouchedBottom = 0;
}

void TCoverageRaster::AddEdge(double x0, double y0, double x1, double y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    if (y0 == y1) return;
    // Outlines of polylines are mostly edges shorter than a pixel.
    const auto inImage = [this](double x, double y) { return 0.0 <= x && x < Width && 0.0 <= y && y < Height; };
    if (inImage(x0, y0) && inImage(x1, y1)) {
        const std::int32_t column = PixelOf(x0);
        const std::int32_t row = PixelOf(y0);
        if (column == PixelOf(x1) && row == PixelOf(y1)) {
            KeepCell(column, row, y1 - y0, (y1 - y0) * (column + 1.0 - 0.5 * (x0 + x1)));
            return;
        }
    }
    // Rows above and below the image are not drawn.
    const auto [top, bottom] = WithinBand(y0, y1, 0.0, Height);
    if (top == bottom) return;
    const double xTop = XAt(x0, y0, x1, y1, top);
    const double xBottom = XAt(x0, y0, x1, y1, bottom);
    // Left of the image an edge reaches whole rows; right of it, nothing.
    // What lies between is walked pixel by pixel. The edge is cut where it
    // crosses the image's sides, and each piece goes by its middle.
    double xFrom = xTop;
    double yFrom = top;
    const auto addPiece = [&](double xTo, double yTo) {
        const double xMiddle = 0.5 * (xFrom + xTo);
        if (xMiddle < 0.0) AddLeftOfImage(yFrom, yTo);
        else if (xMiddle < Width) AddInside(xFrom, yFrom, xTo, yTo);
        xFrom = xTo;
        yFrom = yTo;
    };
    const double left = std::min(xTop, xBottom);
    const double right = std::max(xTop, xBottom);
    // The sides in the order the edge meets them.
    const std::array<double, 2> sides =
        xTop < xBottom ? std::array{0.0, static_cast<double>(Width)} : std::array{static_cast<double>(Width), 0.0};
    for (const double side : sides)
        if (left < side && side < right) addPiece(side, top + (side - xTop) * (bottom - top) / (xBottom - xTop));
    addPiece(xBottom, bottom);
}

void TCoverageRaster::AddLeftOfImage(double y0, double y1) {
    const auto first = PixelOf(std::min(y0, y1));
    const auto last = PixelAfter(std::max(y0, y1));
    for (std::int32_t row = std::max(first, 0); row < std::min(last, Height); ++row) {
        const auto [from, to] = WithinBand(y0, y1, row, row + 1.0);
        if (from != to) KeepCell(-1, row, to - from, 0.0);
    }
}

void TCoverageRaster::AddInside(double x0, double y0, double x1, double y1) {
    const double run = (x1 - x0) / (y1 - y0);
    const auto first = PixelOf(std::min(y0, y1));
    const auto last = PixelAfter(std::max(y0, y1));
    for (std::int32_t row = std::max(first, 0); row < std::min(last, Height); ++row) {
        const auto [from, to] = WithinBand(y0, y1, row, row + 1.0);
        if (from == to) continue;
        AddWithinRow(row, x0 + (from - y0) * run, from, x0 + (to - y0) * run, to);
    }
}

void TCoverageRaster::AddWithinRow(std::int32_t row, double x0, double y0, double x1, double y1) {
    const auto first = PixelOf(std::min(x0, x1));
    const auto last = PixelOf(std::max(x0, x1));
    if (first == last || x0 == x1) {
        const double middle = 0.5 * (x0 + x1);
        const auto column = PixelOf(middle);
        if (column < Width) KeepCell(std::max(column, -1), row, y1 - y0, (y1 - y0) * (column + 1.0 - middle));
        return;
    }
    const double slope = (y1 - y0) / (x1 - x0);
    for (std::int32_t column = std::max(first, 0); column <= std::min(last, Width - 1); ++column) {
        const auto [from, to] = WithinBand(x0, x1, column, column + 1.0);
        if (from == to) continue;
        const double cover = (to - from) * slope;
        KeepCell(column, row, cover, cover * (column + 1.0 - 0.5 * (from + to)));
    }
}

void TCoverageRaster::KeepCell(std::int32_t x, std::int32_t y, double cover, double area) {
    // Consecutive pieces of an outline often lie in one pixel.
    if (!Cells.empty() && Cells.back().X == x && Cells.back().Y == y) {
        Cells.back().Cover += static_cast<float>(cover);
        Cells.back().Area += static_cast<float>(area);
        return;
    }
    Cells.push_back({x, y, static_cast<float>(cover), static_cast<float>(area)});
}

void TCoverageRaster::Sweep() {
    if (Cells.empty()) return;
    // The cells by row (a counting sort), then each row by column: rows
    // hold few cells, which an insertion sort puts in order fastest.
    std::int32_t top = Height;
    std::int32_t bottom = 0;
    for (const Cell& cell : Cells) {
        top = std::min(top, cell.Y);
        bottom = std::max(bottom, cell.Y + 1);
    }
    RowStarts.assign(static_cast<std::size_t>(bottom - top) + 1, 0);
    for (const Cell& cell : Cells) ++RowStarts[static_cast<std::size_t>(cell.Y - top) + 1];
    for (std::size_t r = 1; r < RowStarts.size(); ++r) RowStarts[r] += RowStarts[r - 1];
    SortedCells.resize(Cells.size());
    RowEnds.assign(RowStarts.begin(), RowStarts.end() - 1);
    for (const Cell& cell : Cells) SortedCells[RowEnds[static_cast<std::size_t>(cell.Y - top)]++] = cell;
    for (std::int32_t y = top; y < bottom; ++y) {
        const auto first = SortedCells.begin() + static_cast<std::ptrdiff_t>(RowStarts[static_cast<std::size_t>(y - top)]);
        const auto last = SortedCells.begin() + static_cast<std::ptrdiff_t>(RowStarts[static_cast<std::size_t>(y - top) + 1]);
        if (first == last) continue;
        for (auto k = first + 1; k < last; ++k)
            for (auto j = k; j > first && (j - 1)->X > j->X; --j) std::iter_swap(j - 1, j);
        SweepRow(y, first, last);
    }
}

void TCoverageRaster::SweepRow(std::int32_t y, std::vector<Cell>::const_iterator cell,
                               std::vector<Cell>::const_iterator end) {
    // The winding that the edges left of the current pixel leave it.
    double winding = 0.0;
    while (cell != end) {
        const std::int32_t x = cell->X;
        double cover = 0.0;
        double area = 0.0;
        for (; cell != end && cell->X == x; ++cell) {
            cover += cell->Cover;
            area += cell->Area;
        }
        if (x >= 0) KeepSpan(y, x, x + 1, winding + area);
        winding += cover;
        KeepSpan(y, x + 1, cell != end ? cell->X : Width, winding);
    }
}

void TCoverageRaster::KeepSpan(std::int32_t y, std::int32_t from, std::int32_t to, double winding) {
    const std::uint8_t coverage = CoverageByte(winding);
    if (coverage == 0 || from >= to) return;
    std::uint8_t* row = &Bytes[static_cast<std::size_t>(y) * Width];
    for (std::int32_t x = from; x < to; ++x) row[x] = std::max(row[x], coverage);
    Touched[static_cast<std::size_t>(y)].Left = std::min(Touched[static_cast<std::size_t>(y)].Left, from);
    Touched[static_cast<std::size_t>(y)].Right = std::max(Touched[static_cast<std::size_t>(y)].Right, to);
    TouchedTop = std::min(TouchedTop, y);
    TouchedBottom = std::max(TouchedBottom, y + 1);
}

}  // namespace vantorel
