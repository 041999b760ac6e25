#include "support/PictureCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vantorel::testing {
namespace {

using PanelPoint = std::array<double, 2>;

// Panel coordinates in double precision, from the domain's corner, so that
// far offsets keep their digits.
struct Panel {
    const TDomainRecord& Domain;

    PanelPoint Of(const DomainPoint& p) const {
        return {(p[0] - Domain.MinCorner()[0]) * Domain.PanelScale()[0],
                (Domain.MaxCorner()[1] - p[1]) * Domain.PanelScale()[1]};
    }
    DomainPoint ToDomain(const PanelPoint& p) const {
        return {Domain.MinCorner()[0] + p[0] / Domain.PanelScale()[0], Domain.MaxCorner()[1] - p[1] / Domain.PanelScale()[1]};
    }
};

double Distance(const PanelPoint& a, const PanelPoint& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

double SegmentDistance(const PanelPoint& p, const PanelPoint& a, const PanelPoint& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length2 = dx * dx + dy * dy;
    const double s = length2 > 0 ? std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p[0] - (a[0] + s * dx), p[1] - (a[1] + s * dy));
}

// The segments of a picture in panel coordinates, bucketed by pixel for the
// nearest-segment look-up.
class SegmentIndex {
public:
    SegmentIndex(const std::vector<Polyline>& polylines, const Panel& panel) {
        for (const Polyline& polyline : polylines) {
            for (std::size_t n = 0; n < polyline.size(); ++n) {
                const PanelPoint a = panel.Of(polyline[n > 0 ? n - 1 : 0]);
                const PanelPoint b = panel.Of(polyline[n]);
                const auto index = Segments.size();
                Segments.push_back({a, b});
                const auto [x0, x1] = std::minmax(a[0], b[0]);
                const auto [y0, y1] = std::minmax(a[1], b[1]);
                // Segments far outside the panel cannot be near a point in it.
                if (x1 < -2 || y1 < -2 || x0 > kPanelSize + 2 || y0 > kPanelSize + 2) continue;
                for (int i = Cell(x0); i <= Cell(x1); ++i)
                    for (int j = Cell(y0); j <= Cell(y1); ++j) Buckets[{i, j}].push_back(index);
            }
        }
    }

    // The distance to the nearest segment, or a large number beyond `reach`.
    double Nearest(const PanelPoint& p, int reach = 2) const {
        double nearest = 1e9;
        for (int i = Cell(p[0]) - reach; i <= Cell(p[0]) + reach; ++i) {
            for (int j = Cell(p[1]) - reach; j <= Cell(p[1]) + reach; ++j) {
                const auto bucket = Buckets.find({i, j});
                if (bucket == Buckets.end()) continue;
                for (const std::size_t k : bucket->second)
                    nearest = std::min(nearest, SegmentDistance(p, Segments[k].first, Segments[k].second));
            }
        }
        return nearest;
    }

private:
    static int Cell(double v) { return static_cast<int>(std::floor(std::clamp(v, -4.0, kPanelSize + 4.0))); }

    std::vector<std::pair<PanelPoint, PanelPoint>> Segments;
    std::map<std::pair<int, int>, std::vector<std::size_t>> Buckets;
};

class CurveInPanel {
public:
    CurveInPanel(const TrueCurve& curve, const Panel& panel) : Curve(curve), Frame(panel) {}

    double G(const PanelPoint& p) const {
        const DomainPoint d = Frame.ToDomain(p);
        return Curve.G(d[0], d[1]);
    }

    bool NearSingularPoint(const PanelPoint& p) const {
        constexpr double kSingularRadius = 4.0;
        for (const DomainPoint& singular : Curve.SingularPoints)
            if (Distance(p, Frame.Of(singular)) < kSingularRadius) return true;
        return false;
    }

    // The distance from p to the curve, by Newton steps along G's gradient
    // taken by central differences in the panel.
    double DistanceToCurve(const PanelPoint& p) const {
        constexpr double kDelta = 1e-3;
        PanelPoint q = p;
        for (int step = 0; step < 60; ++step) {
            const double f = G(q);
            const double gx = (G({q[0] + kDelta, q[1]}) - G({q[0] - kDelta, q[1]})) / (2 * kDelta);
            const double gy = (G({q[0], q[1] + kDelta}) - G({q[0], q[1] - kDelta})) / (2 * kDelta);
            const double g2 = gx * gx + gy * gy;
            if (f == 0 || !(g2 > 0) || !std::isfinite(f)) break;
            const PanelPoint next{q[0] - f * gx / g2, q[1] - f * gy / g2};
            if (Distance(next, q) < 1e-9) break;
            q = next;
        }
        return Distance(p, q);
    }

    const TrueCurve& Curve;
    const Panel& Frame;
};

}  // namespace

PictureFaults MeasurePicture(const std::vector<Polyline>& polylines, const TDomainRecord& domain,
                             const TrueCurve& curve, double spacing) {
    const Panel panel{domain};
    const CurveInPanel truth(curve, panel);
    PictureFaults faults;
    faults.Polylines = polylines.size();
    for (const Polyline& polyline : polylines) {
        for (std::size_t n = 0; n < polyline.size(); ++n) {
            const PanelPoint p = panel.Of(polyline[n]);
            if (!truth.NearSingularPoint(p)) faults.WorstPoint = std::max(faults.WorstPoint, truth.DistanceToCurve(p));
            if (n == 0) continue;
            // Every half pixel inside the segment, its middle among them.
            const PanelPoint a = panel.Of(polyline[n - 1]);
            const int pieces = 2 * static_cast<int>(std::ceil(std::max(Distance(a, p), 1.0)));
            for (int k = 1; k < pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                const PanelPoint inside{a[0] + t * (p[0] - a[0]), a[1] + t * (p[1] - a[1])};
                if (!truth.NearSingularPoint(inside))
                    faults.WorstInside = std::max(faults.WorstInside, truth.DistanceToCurve(inside));
            }
        }
    }

    const SegmentIndex index(polylines, panel);
    const int side = static_cast<int>(std::lround(kPanelSize / spacing));
    std::vector<double> row(side + 1), next(side + 1);
    const auto sample = [&](int i, int j) { return truth.G({i * spacing, j * spacing}); };
    const auto check = [&](PanelPoint a, PanelPoint b, double fa, double fb) {
        if (!((fa < 0 && fb > 0) || (fa > 0 && fb < 0))) return;
        const double ga = fa, gb = fb;
        for (int halving = 0; halving < 40; ++halving) {
            const PanelPoint m{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
            const double fm = truth.G(m);
            if ((fm < 0) == (fa < 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        }
        // A sign change across a pole: the values grew on the way.
        if (std::min(std::fabs(fa), std::fabs(fb)) > std::min(std::fabs(ga), std::fabs(gb))) return;
        if (truth.NearSingularPoint(a)) return;
        // The border itself is not drawn inside the panel.
        if (a[0] < 0.5 || a[1] < 0.5 || a[0] > kPanelSize - 0.5 || a[1] > kPanelSize - 0.5) return;
        ++faults.CurvePoints;
        faults.WorstMissed = std::max(faults.WorstMissed, index.Nearest(a));
    };
    for (int j = 0; j <= side; ++j) row[j] = sample(0, j);
    for (int i = 0; i <= side; ++i) {
        if (i < side)
            for (int j = 0; j <= side; ++j) next[j] = sample(i + 1, j);
        for (int j = 0; j <= side; ++j) {
            const PanelPoint p{i * spacing, j * spacing};
            if (j < side) check(p, {p[0], p[1] + spacing}, row[j], row[j + 1]);
            if (i < side) check(p, {p[0] + spacing, p[1]}, row[j], next[j]);
        }
        std::swap(row, next);
    }
    return faults;
}

double PictureDistance(const std::vector<Polyline>& a, const TDomainRecord& domainA, const std::vector<Polyline>& b,
                       const TDomainRecord& domainB) {
    double worst = 0;
    const auto oneWay = [&worst](const std::vector<Polyline>& from, const Panel& fromPanel,
                                 const std::vector<Polyline>& to, const Panel& toPanel) {
        const SegmentIndex index(to, toPanel);
        for (const Polyline& polyline : from) {
            for (std::size_t n = 0; n < polyline.size(); ++n) {
                const PanelPoint p = fromPanel.Of(polyline[n]);
                worst = std::max(worst, std::min(index.Nearest(p), 1e9));
                if (n == 0) continue;
                const PanelPoint q = fromPanel.Of(polyline[n - 1]);
                worst = std::max(worst, index.Nearest({(p[0] + q[0]) / 2, (p[1] + q[1]) / 2}));
            }
        }
    };
    oneWay(a, Panel{domainA}, b, Panel{domainB});
    oneWay(b, Panel{domainB}, a, Panel{domainA});
    return worst;
}

}  // namespace vantorel::testing
