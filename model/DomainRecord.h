#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Points.h"

namespace vantorel {

// The panel's width and height in pixels.
constexpr int kPanelSize = 528;

// The rectangle MinCorner < (x, y) < MaxCorner shown in the panel, the
// quantities derived from its corners, and the map between domain points and
// panel pixels (x to the right from XMin, y downwards from YMax).
struct TDomainRecord {
    // Derives every field from Extent to TraceStep from the two corners.
    void SetBasicData();

    // After SetBasicData: "" when the panel can show the domain, else the
    // message naming the first axis whose size cannot be drawn: below what
    // a trace step and a panel pixel can resolve, a pixel spanning too few
    // doubles where the domain lies, or so large that the size, the step or
    // the panel map is not finite.
    const char* SizeProblem() const;

    // Puts each coordinate of AxesPoint at 0 when 0 lies strictly inside the
    // domain on that axis, else at the domain's middle; AxesPixel follows.
    void PlaceAxes();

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

    DomainPoint MinCorner{};
    DomainPoint MaxCorner{};
    DomainPoint Extent{};
    DomainPoint HalfExtent{};
    DomainPoint MidPoint{};
    DomainPoint PanelOffset{};
    // Pixels per domain unit.
    DomainPoint PanelScale{};
    double Diagonal = 0.0;
    // The tracer's base step: two steps per panel pixel along the diagonal.
    double TraceStep = 0.0;
    DomainPoint AxesPoint{};
    TPoint AxesPixel{};
    // By axis (x, y): the user dragged that axis off where a Draw placed it.
    std::array<bool, 2> AxisDragged{};
};

// Why the panel cannot show the domain between two corners, and the axis
// (0 for x, 1 for y) the message names.
struct TDomainProblem {
    std::int32_t Axis;
    std::string Message;
};

// None when the panel can show the domain between the corners; else the
// first axis whose minimum is not below its maximum (kEmptyXRange), or
// SizeProblem's.
std::optional<TDomainProblem> DomainProblem(const DomainPoint& minCorner, const DomainPoint& maxCorner);

}  // namespace vantorel
