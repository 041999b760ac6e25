#include "model/BoundaryStroke.h"

#include <cmath>

namespace vantorel {
namespace {

// Builds the stroke polyline by polyline, reusing the wires it held.
class TStrokeBuilder {
public:
    explicit TStrokeBuilder(WireArray& stroke) : Stroke(stroke) {
        Stroke.Last = -1;
        for (Wire& wire : Stroke.Wires) wire.Last = -1;
    }

    void Start(const TFloatPoint& point) {
        ++Stroke.Last;
        if (Stroke.Last >= static_cast<std::int32_t>(Stroke.Wires.size())) Stroke.Wires.emplace_back();
        Wire& wire = Stroke.Wires[static_cast<std::size_t>(Stroke.Last)];
        wire.Last = -1;
        Add(point);
    }

    void Add(const TFloatPoint& point) {
        Wire& wire = Stroke.Wires[static_cast<std::size_t>(Stroke.Last)];
        ++wire.Last;
        if (wire.Last >= static_cast<std::int32_t>(wire.Points.size())) wire.Points.push_back(point);
        else wire.Points[static_cast<std::size_t>(wire.Last)] = point;
    }

private:
    WireArray& Stroke;
};

TFloatPoint Between(const TFloatPoint& a, const TFloatPoint& b, float t) {
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// Walks one polyline, drawing each segment solid or dashed; the dash
// pattern runs on along the polyline, across solid stretches too, so that
// dashes do not bunch where the edges meet.
template <class IsDashed>
void StrokePolyline(TStrokeBuilder& builder, const Wire& wire, IsDashed isDashed) {
    constexpr float kPeriod = kBoundaryDash + kBoundaryGap;
    float phase = 0.0f;
    bool drawing = false;
    for (std::int32_t m = 0; m < wire.Last; ++m) {
        const TFloatPoint& a = wire.Points[static_cast<std::size_t>(m)];
        const TFloatPoint& b = wire.Points[static_cast<std::size_t>(m + 1)];
        const float length = std::hypot(b.X - a.X, b.Y - a.Y);
        if (!isDashed(a, b)) {
            if (!drawing) builder.Start(a);
            builder.Add(b);
            drawing = true;
            phase = std::fmod(phase + length, kPeriod);
            continue;
        }
        // Each piece of the segment lies in one dash or one gap.
        float done = 0.0f;
        while (done < length) {
            const bool inDash = phase < kBoundaryDash;
            const float piece = std::min(length - done, (inDash ? kBoundaryDash : kPeriod) - phase);
            const float t0 = done / length;
            done += piece;
            const float t1 = done / length;
            if (inDash) {
                if (!drawing) builder.Start(Between(a, b, t0));
                builder.Add(Between(a, b, t1));
            }
            drawing = inDash && phase + piece < kBoundaryDash;
            phase += piece;
            if (phase >= kPeriod) phase -= kPeriod;
        }
    }
}

}  // namespace

const WireArray& StrokeOfCurve(WireArray& stroke, const WireArray& curve, const TFormulaRelation& relation,
                               const TFormulaSet& formulas, std::int32_t k, const TDomainRecord& domain) {
    const bool alike = relation.StrictAlike();
    if (!relation.IsRegion() || (alike && !relation.Strict(0))) return curve;
    TStrokeBuilder builder(stroke);
    const auto stroked = [&](auto isDashed) {
        for (std::int32_t j = 0; j <= curve.Last; ++j) {
            const Wire& wire = curve.Wires[static_cast<std::size_t>(j)];
            if (wire.Last >= 1) StrokePolyline(builder, wire, isDashed);
        }
    };
    if (alike) {
        stroked([](const TFloatPoint&, const TFloatPoint&) { return true; });
    } else {
        stroked([&](const TFloatPoint& a, const TFloatPoint& b) {
            const TFloatPoint middle = Between(a, b, 0.5f);
            const bool first = formulas.OnFirstEdge(k, domain.FromPanelToDomain(middle.X, middle.Y));
            return relation.Strict(first ? 0 : 1);
        });
    }
    return stroke;
}

}  // namespace vantorel
