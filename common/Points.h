#pragma once

#include <array>
#include <cstdint>

namespace vantorel {

// A point of the domain, x first.
using DomainPoint = std::array<double, 2>;

// A panel pixel: x to the right and y downwards from the panel's top-left corner.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A panel position between pixels, as polylines are stored and drawn.
struct TFloatPoint {
    float X = 0.0f;
    float Y = 0.0f;

    friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

}  // namespace vantorel
