#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/export/CliRun.h"

namespace vantorel {
namespace {

using PanelPoint = std::array<double, 2>;
using PanelPolyline = std::vector<PanelPoint>;

constexpr double kPanelPixels = 528;

// The polylines of the first formula of a trace's output, in panel pixels.
std::vector<PanelPolyline> PolylinesOf(const std::string& output) {
    std::vector<PanelPolyline> polylines;
    std::size_t at = output.find("\"polylines\":");
    if (at == std::string::npos) return polylines;
    at += std::string("\"polylines\":").size();
    int depth = 0;
    for (; at < output.size(); ++at) {
        const char c = output[at];
        if (c == '[') {
            ++depth;
            if (depth == 2) polylines.emplace_back();
            if (depth == 3) {
                std::size_t used = 0;
                const double x = std::stod(output.substr(at + 1), &used);
                const std::size_t comma = at + 1 + used;
                const double y = std::stod(output.substr(comma + 1));
                polylines.back().push_back({x, y});
            }
        } else if (c == ']' && --depth == 0) {
            break;
        }
    }
    return polylines;
}

double SegmentDistance(const PanelPoint& p, const PanelPoint& a, const PanelPoint& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length, 0.0, 1.0);
    return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

struct Domain {
    double XMin, XMax, YMin, YMax;
    std::string Option() const {
        return std::to_string(XMin) + "," + std::to_string(XMax) + "," + std::to_string(YMin) + "," +
               std::to_string(YMax);
    }
    PanelPoint ToPanel(double x, double y) const {
        return {(x - XMin) / (XMax - XMin) * kPanelPixels, (YMax - y) / (YMax - YMin) * kPanelPixels};
    }
    bool Inside(const PanelPoint& p) const {
        return p[0] >= 0 && p[0] <= kPanelPixels && p[1] >= 0 && p[1] <= kPanelPixels;
    }
};

// The astroid x^(2/3)+y^(2/3) = 1 as (cos^3 t, sin^3 t), in panel pixels.
std::vector<PanelPoint> AstroidSamples(const Domain& domain) {
    constexpr int kSamples = 20000;
    std::vector<PanelPoint> samples;
    for (int k = 0; k < kSamples; ++k) {
        const double t = 2 * M_PI * k / kSamples;
        const double c = std::cos(t), s = std::sin(t);
        samples.push_back(domain.ToPanel(c * c * c, s * s * s));
    }
    return samples;
}

// The astroid drawn by the command-line tool, as pages draw it: every arc,
// the left and the lower ones too (x^(2/3) is real for x < 0), each point of
// its walks on the curve and the curve everywhere drawn, but at its four
// cusps.
TEST(OddRootTrace, TheAstroidIsDrawnWhole) {
    const Domain domains[] = {{-2, 2, -2, 2}, {-1.3, 2.7, -2.9, 1.1}, {-1.5, 1.5, -1.2, 1.2}};
    for (const Domain& domain : domains) {
        const CliRun run = RunCli({"trace", "x^(2/3)+y^(2/3)=1", "--domain", domain.Option()});
        ASSERT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
        const std::vector<PanelPolyline> polylines = PolylinesOf(run.Output);
        const std::vector<PanelPoint> samples = AstroidSamples(domain);
        std::array<std::size_t, 4> quadrants{};
        double worstPoint = 0;
        const PanelPoint origin = domain.ToPanel(0, 0);
        for (const PanelPolyline& polyline : polylines) {
            for (const PanelPoint& p : polyline) {
                double nearest = INFINITY;
                for (const PanelPoint& s : samples) nearest = std::min(nearest, std::hypot(p[0] - s[0], p[1] - s[1]));
                worstPoint = std::max(worstPoint, nearest);
                ++quadrants[(p[0] < origin[0] ? 1 : 0) + (p[1] > origin[1] ? 2 : 0)];
            }
        }
        const PanelPoint cusps[] = {domain.ToPanel(1, 0), domain.ToPanel(0, 1), domain.ToPanel(-1, 0),
                                    domain.ToPanel(0, -1)};
        double worstMissed = 0;
        for (const PanelPoint& s : samples) {
            const bool nearCusp = std::any_of(std::begin(cusps), std::end(cusps), [&](const PanelPoint& cusp) {
                return std::hypot(s[0] - cusp[0], s[1] - cusp[1]) < 3;
            });
            if (nearCusp || !domain.Inside(s)) continue;
            double nearest = INFINITY;
            for (const PanelPolyline& polyline : polylines)
                for (std::size_t k = 0; k < polyline.size(); ++k)
                    nearest = std::min(nearest,
                                       SegmentDistance(s, polyline[k], polyline[std::min(k + 1, polyline.size() - 1)]));
            worstMissed = std::max(worstMissed, nearest);
        }
        const std::string where = "domain " + domain.Option();
        EXPECT_LT(worstPoint, 0.5) << where;
        EXPECT_LT(worstMissed, 0.5) << where;
        for (const std::size_t points : quadrants) EXPECT_GT(points, 50u) << where;
    }
}

}  // namespace
}  // namespace vantorel
