#include "platform/PolylineOutline.h"

#include <cmath>

namespace vantorel {
namespace {

struct Vector {
    double X = 0.0;
    double Y = 0.0;
};

Vector operator+(Vector a, Vector b) { return {a.X + b.X, a.Y + b.Y}; }
Vector operator-(Vector a, Vector b) { return {a.X - b.X, a.Y - b.Y}; }
Vector operator*(double s, Vector a) { return {s * a.X, s * a.Y}; }
double Dot(Vector a, Vector b) { return a.X * b.X + a.Y * b.Y; }
double Cross(Vector a, Vector b) { return a.X * b.Y - a.Y * b.X; }

TFloatPoint ToPoint(Vector v) { return {static_cast<float>(v.X), static_cast<float>(v.Y)}; }

// The unit normal of the segment a -> b, a quarter turn from its direction.
Vector UnitNormal(Vector a, Vector b) {
    const Vector d = b - a;
    const double length = std::hypot(d.X, d.Y);
    return {-d.Y / length, d.X / length};
}

}  // namespace

std::vector<TFloatPoint> PolylineOutline(std::span<const TFloatPoint> points, float strokeWidth, float miterLimit) {
    std::vector<Vector> vertices;
    for (const TFloatPoint& point : points) {
        const Vector v{point.X, point.Y};
        if (vertices.empty() || vertices.back().X != v.X || vertices.back().Y != v.Y) vertices.push_back(v);
    }
    if (vertices.size() < 2) return {};

    const double halfWidth = 0.5 * strokeWidth;
    // A miter reaches halfWidth / cos(turn / 2) from its vertex; it is kept
    // while that is at most miterLimit x halfWidth, that is while
    // (1 + cos turn) / 2 >= 1 / miterLimit^2.
    const double leastHalfCosine = 1.0 / (static_cast<double>(miterLimit) * miterLimit);

    std::vector<Vector> normals;
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k)
        normals.push_back(UnitNormal(vertices[k], vertices[k + 1]));

    // [0] the side along +normal, [1] the side along -normal, both in the
    // polyline's direction.
    std::vector<Vector> sides[2];
    for (int s = 0; s < 2; ++s) {
        const double sign = s == 0 ? 1.0 : -1.0;
        std::vector<Vector>& side = sides[s];
        side.push_back(vertices.front() + sign * halfWidth * normals.front());
        for (std::size_t k = 1; k + 1 < vertices.size(); ++k) {
            const Vector p = vertices[k];
            const Vector n0 = normals[k - 1];
            const Vector n1 = normals[k];
            const double cosine = Dot(n0, n1);
            const double turn = Cross(n0, n1);
            const Vector before = p + sign * halfWidth * n0;
            const Vector after = p + sign * halfWidth * n1;
            if (turn == 0.0 && cosine > 0.0) {
                side.push_back(before);
            } else if (sign * turn > 0.0) {
                // Inner side: through the vertex, so that short segments
                // leave no notch.
                side.insert(side.end(), {before, p, after});
            } else if ((1.0 + cosine) * 0.5 >= leastHalfCosine) {
                side.push_back(p + (sign * halfWidth / (1.0 + cosine)) * (n0 + n1));
            } else {
                side.insert(side.end(), {before, after});
            }
        }
        side.push_back(vertices.back() + sign * halfWidth * normals.back());
    }

    std::vector<TFloatPoint> outline;
    outline.reserve(sides[0].size() + sides[1].size());
    for (const Vector& v : sides[0]) outline.push_back(ToPoint(v));
    for (auto v = sides[1].rbegin(); v != sides[1].rend(); ++v) outline.push_back(ToPoint(*v));
    return outline;
}

}  // namespace vantorel
