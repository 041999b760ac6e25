#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Points.h"

namespace vantorel {

// The panel's width and height in pixels.
constexpr int kPanelSize = 528;

// Why the panel cannot show the domain between two corners, and the axis
// (0 for x, 1 for y) the message names.
struct TDomainProblem {
    std::int32_t Axis;
    std::string Message;
};

// The rectangle MinCorner < (x, y) < MaxCorner shown in the panel, the
// quantities derived from its corners, the map between domain points and
// panel pixels (x to the right from XMin, y downwards from YMax), and the
// point where the axes cross. A value: a change is a new record, so what is
// derived never lags behind the corners.
class TDomainRecord {
public:
    // No domain yet: both corners, and everything derived, at 0.
    TDomainRecord() = default;
    // The domain between the two corners, whether or not the panel can show
    // it (see Problem), with the axes placed: each coordinate of AxesPoint
    // at 0 when 0 lies strictly inside the domain on that axis, else at the
    // domain's middle.
    TDomainRecord(const DomainPoint& minCorner, const DomainPoint& maxCorner);

    // The same axes point over other corners.
    TDomainRecord WithCorners(const DomainPoint& minCorner, const DomainPoint& maxCorner) const;
    // The same corners with the axes crossing at point.
    TDomainRecord WithAxesAt(const DomainPoint& point) const;
    // The axis across axis `across` (0: the y axis, across x) dragged to
    // coordinate on that axis: off where a Draw placed it.
    TDomainRecord WithAxisDraggedTo(int across, double coordinate) const;

    // None when the panel can show the domain; else the first axis whose
    // minimum is not below its maximum (kEmptyXRange), or SizeProblem's.
    std::optional<TDomainProblem> Problem() const;

    // "" when the panel can show a domain whose ranges are not empty, else
    // the message naming the first axis whose size cannot be drawn: below
    // what a trace step and a panel pixel can resolve, a pixel spanning too
    // few doubles where the domain lies, or so large that the size, the step
    // or the panel map is not finite.
    const char* SizeProblem() const;

    // Rounded to whole pixels, halves to even.
    TPoint FromDomainToPanel(const DomainPoint& point) const;
    TFloatPoint FromDomainToPanelF(const DomainPoint& point) const;
    DomainPoint FromPanelToDomain(const TPoint& pixel) const;
    // A point between pixels, from the corners and not the panel offset,
    // which far from 0 is a large number that takes the pixel's digits.
    DomainPoint FromPanelToDomain(double x, double y) const;

    // The tracer's range test: margin is the smaller of the distances to the
    // border in x and in y (dy when either is not a number), each in
    // quarters of its axis's half extent; the border itself is in range.
    bool InRange2DLine(double& margin, const DomainPoint& point) const;

    const DomainPoint& MinCorner() const { return Min; }
    const DomainPoint& MaxCorner() const { return Max; }
    const DomainPoint& Extent() const { return Size; }
    const DomainPoint& HalfExtent() const { return HalfSize; }
    const DomainPoint& MidPoint() const { return Middle; }
    const DomainPoint& PanelOffset() const { return Offset; }
    // Pixels per domain unit.
    const DomainPoint& PanelScale() const { return Scale; }
    double Diagonal() const { return DiagonalLength; }
    // The tracer's base step: two steps per panel pixel along the diagonal.
    double TraceStep() const { return Step; }
    const DomainPoint& AxesPoint() const { return Axes; }
    // AxesPoint in panel pixels, once the panel can show the domain.
    TPoint AxesPixel() const { return FromDomainToPanel(Axes); }
    // By axis (x, y): the user dragged that axis off where a Draw placed it.
    const std::array<bool, 2>& AxisDragged() const { return Dragged; }

private:
    // The corners and the axes point; the rest is derived from them.
    TDomainRecord(const DomainPoint& minCorner, const DomainPoint& maxCorner, const DomainPoint& axesPoint);

    DomainPoint Min{};
    DomainPoint Max{};
    DomainPoint Size{};
    DomainPoint HalfSize{};
    DomainPoint Middle{};
    DomainPoint Offset{};
    DomainPoint Scale{};
    double DiagonalLength = 0.0;
    double Step = 0.0;
    DomainPoint Axes{};
    std::array<bool, 2> Dragged{};
};

}  // namespace vantorel
