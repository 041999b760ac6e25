#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

// How far from a polyline, in pixels, a sign change of F between the centres
// of two neighbouring pixels may lie.
constexpr double kMaxGap = 1.5;

// Points along every polyline, in panel pixels, bucketed by pixel so that the
// nearest can be looked up around any place.
class PolylineIndex {
public:
    PolylineIndex(const TDomainRecord& domain, const std::vector<Polyline>& polylines)
        : Buckets(kPanelSize * kPanelSize) {
        for (const Polyline& polyline : polylines) {
            for (std::size_t k = 0; k < polyline.size(); ++k) {
                const TFloatPoint a = domain.FromDomainToPanelF(polyline[k]);
                const TFloatPoint b = domain.FromDomainToPanelF(polyline[k + 1 < polyline.size() ? k + 1 : k]);
                const double length = std::hypot(b.X - a.X, b.Y - a.Y);
                const int pieces = 1 + static_cast<int>(length / 0.1);
                for (int m = 0; m <= pieces; ++m) {
                    const double t = static_cast<double>(m) / pieces;
                    Add(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y));
                }
            }
        }
    }

    bool Near(double x, double y, double radius) const {
        for (int i = static_cast<int>(x) - 2; i <= static_cast<int>(x) + 2; ++i)
            for (int j = static_cast<int>(y) - 2; j <= static_cast<int>(y) + 2; ++j) {
                if (i < 0 || j < 0 || i >= kPanelSize || j >= kPanelSize) continue;
                for (const auto& [px, py] : Buckets[i * kPanelSize + j])
                    if (std::hypot(px - x, py - y) <= radius) return true;
            }
        return false;
    }

private:
    void Add(double x, double y) {
        const int i = static_cast<int>(x);
        const int j = static_cast<int>(y);
        if (i >= 0 && j >= 0 && i < kPanelSize && j < kPanelSize) Buckets[i * kPanelSize + j].push_back({x, y});
    }

    std::vector<std::vector<std::pair<double, double>>> Buckets;
};

// The domain point at panel position (x, y), in fractions of a pixel.
DomainPoint DomainAt(const TDomainRecord& domain, double x, double y) {
    return {(x - domain.PanelOffset()[0]) / domain.PanelScale()[0], (domain.PanelOffset()[1] - y) / domain.PanelScale()[1]};
}

// The sign changes of F between neighbouring pixel centres that lie farther
// than kMaxGap from every polyline.
int UncoveredSignChanges(const std::string& formula, const TDomainRecord& domain) {
    const auto evaluator = Compile(formula);
    const PolylineIndex index(domain, TraceAsDrawn(formula, domain));
    std::vector<double> value(kPanelSize * kPanelSize);
    for (int i = 0; i < kPanelSize; ++i)
        for (int j = 0; j < kPanelSize; ++j) value[i * kPanelSize + j] = evaluator->Value(DomainAt(domain, i + 0.5, j + 0.5));
    int uncovered = 0;
    for (int i = 0; i < kPanelSize; ++i) {
        for (int j = 0; j < kPanelSize; ++j) {
            const double f = value[i * kPanelSize + j];
            if (i + 1 < kPanelSize && f * value[(i + 1) * kPanelSize + j] < 0 && !index.Near(i + 1.0, j + 0.5, kMaxGap))
                ++uncovered;
            if (j + 1 < kPanelSize && f * value[i * kPanelSize + j + 1] < 0 && !index.Near(i + 0.5, j + 1.0, kMaxGap))
                ++uncovered;
        }
    }
    return uncovered;
}

struct DenseCase {
    const char* Name;
    const char* Formula;
};

class DenseCurves : public ::testing::TestWithParam<DenseCase> {};

// Ovals and waves denser than the seed grid's cells: every sign change of
// the brute-force map lies next to a polyline.
TEST_P(DenseCurves, EverySignChangeLiesNextToAPolyline) {
    const TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    EXPECT_EQ(UncoveredSignChanges(GetParam().Formula, domain), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, DenseCurves,
                         ::testing::Values(DenseCase{"SineGrid", "sin(40x)sin(40y)-0.5"},
                                           DenseCase{"UnevenSineGrid", "sin(55x)sin(47y)-0.7"},
                                           DenseCase{"CosineSum", "cos(30x)+cos(33y)-1.6"},
                                           DenseCase{"Rings", "sin(10(x^2+y^2))-0.5"},
                                           DenseCase{"Waves", "y-0.4sin(30x)-0.2sin(45y)"},
                                           DenseCase{"CircleAndStripes", "(x^2+y^2-1)(sin(60x)-0.8)"}),
                         [](const ::testing::TestParamInfo<DenseCase>& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace vantorel::testing
