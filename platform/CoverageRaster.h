#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// The antialiased coverage of polygons over the pixels of a Width x Height
// image: for each pixel the exact share of its area that a polygon covers
// by the non-zero rule (a winding beyond one counts as full), as a byte.
// Polygons added one after another keep at each pixel the largest of their
// coverages, not the sum, so that outlines laid over each other, edges on
// edges, cover a pixel as one of them does.
class TCoverageRaster {
public:
    // Polygons come in units of scale pixels: a screen of high density
    // rasterizes logical coordinates at its device pixels.
    TCoverageRaster(std::int32_t width, std::int32_t height, double scale = 1.0);

    void AddPolygon(std::span<const TFloatPoint> polygon);

    // 0 (untouched) to 255 (covered in full).
    std::uint8_t Coverage(std::int32_t x, std::int32_t y) const {
        return Bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }
    // A row of coverage bytes.
    const std::uint8_t* Row(std::int32_t y) const { return &Bytes[static_cast<std::size_t>(y) * Width]; }
    // The rows that any polygon covered: Top <= y < Bottom; and in row y
    // the pixels Left <= x < Right.
    std::int32_t Top() const { return TouchedTop; }
    std::int32_t Bottom() const { return TouchedBottom; }
    struct TTouchedSpan {
        std::int32_t Left = std::numeric_limits<std::int32_t>::max();
        std::int32_t Right = 0;
    };
    const TTouchedSpan& TouchedIn(std::int32_t y) const { return Touched[static_cast<std::size_t>(y)]; }
    // Every pixel uncovered again.
    void Clear();

    std::int32_t Width;
    std::int32_t Height;
    double Scale;

private:
    // What the edges crossing one pixel leave there: Cover is the height
    // they cross it by, signed by their direction, and Area the part of that
    // which lies within the pixel; pixels to the right get Cover in full.
    // X is -1 for edges left of the image, which reach every pixel of the row.
    struct Cell {
        std::int32_t X;
        std::int32_t Y;
        float Cover;
        float Area;
    };

    void AddEdge(double x0, double y0, double x1, double y1);
    void AddInside(double x0, double y0, double x1, double y1);
    void AddWithinRow(std::int32_t row, double x0, double y0, double x1, double y1);
    void AddLeftOfImage(double y0, double y1);
    void KeepCell(std::int32_t x, std::int32_t y, double cover, double area);
    // Sweeps the cells row by row and keeps their coverage.
    void Sweep();
    void SweepRow(std::int32_t y, std::vector<Cell>::const_iterator cell, std::vector<Cell>::const_iterator end);
    void KeepSpan(std::int32_t y, std::int32_t from, std::int32_t to, double winding);

    std::vector<Cell> Cells;
    // The cells in rows, where each row starts and, while they are placed,
    // ends: kept to spare allocations.
    std::vector<Cell> SortedCells;
    std::vector<std::size_t> RowStarts;
    std::vector<std::size_t> RowEnds;
    std::vector<std::uint8_t> Bytes;
    std::vector<TTouchedSpan> Touched;
    std::int32_t TouchedTop;
    std::int32_t TouchedBottom = 0;
};

}  // namespace vantorel
