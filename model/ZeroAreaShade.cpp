#include "model/ZeroAreaShade.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tracer/FormulaDefinedness.h"

namespace vantorel {

void ShadeZeroArea(TRegionShade& shade, const TDomainRecord& domain, const TEvaluatorBytes_64& evaluator) {
    // Four samples inside each pixel, none on its sides: a pixel whose side
    // only touches the area is outside it, so the outline runs along the
    // area's edge.
    constexpr double kSamples[] = {0.25, 0.75};
    // The zero of a fallback value where F is not defined is none.
    TFormulaDefinedness definedness;
    definedness.Load(evaluator);
    const auto zeroAt = [&](const DomainPoint& p) { return evaluator.Value(p) == 0 && definedness.IsDefinedAt(p); };
    shade.Share.assign(static_cast<std::size_t>(kPanelSize) * kPanelSize, 0);
    for (std::int32_t j = 0; j < kPanelSize; ++j)
        for (std::int32_t i = 0; i < kPanelSize; ++i) {
            int zeros = 0;
            for (const double a : kSamples)
                for (const double b : kSamples)
                    zeros += zeroAt(domain.FromPanelToDomain(i + a, j + b)) ? 1 : 0;
            shade.Share[static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(zeros * 255 / 4);
        }
}

namespace {

// An edge point this near a walked point, in pixels, is drawn already.
constexpr std::int32_t kWalkedReach = 1;

// Marks the pixels within kWalkedReach of the points of formula k's curve.
std::vector<std::uint8_t> WalkedPixels(const TCurveStore& store, std::int32_t k) {
    std::vector<std::uint8_t> walked(static_cast<std::size_t>(kPanelSize) * kPanelSize, 0);
    const WireArray& curve = store.Curve(k);
    for (std::int32_t w = 0; w <= curve.Last; ++w)
        for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n) {
            const TFloatPoint p = curve.Wires[w].Points[n];
            const auto x = static_cast<std::int32_t>(std::floor(p.X));
            const auto y = static_cast<std::int32_t>(std::floor(p.Y));
            for (std::int32_t i = x - kWalkedReach; i <= x + kWalkedReach; ++i)
                for (std::int32_t j = y - kWalkedReach; j <= y + kWalkedReach; ++j)
                    if (i >= 0 && j >= 0 && i < kPanelSize && j < kPanelSize)
                        walked[static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i)] = 1;
        }
    return walked;
}

}  // namespace

void DrawZeroAreaEdge(TCurveStore& store, std::int32_t k, const TRegionShade& shade, const TDomainRecord& domain) {
    const std::vector<std::uint8_t> walked = WalkedPixels(store, k);
    const auto drawn = [&](const TFloatPoint& p) {
        // The outline closes along the panel's border half a pixel out.
        if (!(p.X > 0.5F && p.Y > 0.5F && p.X < kPanelSize - 0.5F && p.Y < kPanelSize - 0.5F)) return true;
        return walked[static_cast<std::size_t>(p.Y) * kPanelSize + static_cast<std::size_t>(p.X)] != 0;
    };
    // A run of two points or more is a curve; a point alone would be a dot.
    std::vector<TFloatPoint> run;
    const auto endRun = [&] {
        for (std::size_t n = 0; run.size() > 1 && n < run.size(); ++n)
            store.RecordNode(k, domain.FromPanelToDomain(run[n].X, run[n].Y), n == 0 ? 1 : 0);
        run.clear();
    };
    for (const std::vector<TFloatPoint>& outline : RegionOutline(shade)) {
        // Closed: the first point again ends the loop. Straight sides come
        // as their ends alone: they are followed a pixel at a time.
        for (std::size_t n = 0; n < outline.size(); ++n) {
            const TFloatPoint& from = outline[n];
            const TFloatPoint& to = outline[(n + 1) % outline.size()];
            const auto pieces = static_cast<std::int32_t>(std::ceil(std::hypot(to.X - from.X, to.Y - from.Y)));
            for (std::int32_t m = 0; m < std::max(pieces, 1); ++m) {
                const float t = static_cast<float>(m) / static_cast<float>(std::max(pieces, 1));
                const TFloatPoint p{from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)};
                if (drawn(p))
                    endRun();
                else
                    run.push_back(p);
            }
        }
        if (!outline.empty() && !drawn(outline[0])) run.push_back(outline[0]);
        endRun();
    }
}

}  // namespace vantorel
