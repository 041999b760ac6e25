#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "model/RegionShade.h"
#include "support/ShadeHelpers.h"

namespace vantorel::testing {
namespace {

using Loops = std::vector<std::vector<TFloatPoint>>;

// Twice the signed area of a closed polygon (shoelace).
double TwiceSignedArea(const std::vector<TFloatPoint>& loop) {
    double sum = 0.0;
    for (std::size_t n = 0; n < loop.size(); ++n) {
        const TFloatPoint& a = loop[n];
        const TFloatPoint& b = loop[(n + 1) % loop.size()];
        sum += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return sum;
}

double ShadedArea(const TRegionShade& shade) {
    return std::accumulate(shade.Share.begin(), shade.Share.end(), 0.0) / 255.0;
}

// [j * kPanelSize + i]: whether the centre of pixel (i, j) is inside the
// loops by the even-odd rule, from the crossings of each row's centre line.
std::vector<bool> EvenOddCentres(const Loops& loops) {
    std::vector<bool> inside(static_cast<std::size_t>(kPanelSize) * kPanelSize, false);
    for (std::int32_t j = 0; j < kPanelSize; ++j) {
        const double y = j + 0.5;
        std::vector<double> crossings;
        for (const auto& loop : loops)
            for (std::size_t n = 0; n < loop.size(); ++n) {
                const TFloatPoint& a = loop[n];
                const TFloatPoint& b = loop[(n + 1) % loop.size()];
                if ((a.Y > y) == (b.Y > y)) continue;
                crossings.push_back(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
            }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            for (std::int32_t i = 0; i < kPanelSize; ++i)
                if (i + 0.5 > crossings[k] && i + 0.5 < crossings[k + 1])
                    inside[static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i)] = true;
    }
    return inside;
}

TEST(RegionShadeOutline, FilledEvenOddCoversThePixelsAtLeastHalfInside) {
    const struct {
        const char* formula;
        TInsideSide side;
        std::size_t loops;
    } cases[] = {
        {"x^2+y^2-1", TInsideSide::Below, 1},
        // A ring between radii 1/2 and 1: its hole is a loop of its own.
        {"(x^2+y^2-1)*(x^2+y^2-0.25)", TInsideSide::Below, 2},
        // Reaching three sides of the panel, and closed along them.
        {"x-0.3", TInsideSide::Below, 1},
        // Outside the disc up to every side of the panel, round a hole.
        {"x^2+y^2-1", TInsideSide::Above, 2},
        // Outside two discs: the panel round two holes.
        {"((x-1)^2+(y-1)^2-0.25)*((x+1)^2+(y+1)^2-0.25)", TInsideSide::Above, 3},
    };
    for (const auto& c : cases) {
        const TRegionShade shade = ShadeOf(c.formula, c.side);
        const Loops loops = RegionOutline(shade);
        EXPECT_EQ(loops.size(), c.loops) << c.formula;
        const std::vector<bool> inside = EvenOddCentres(loops);
        std::int32_t wrong = 0;
        for (std::int32_t j = 0; j < kPanelSize; ++j)
            for (std::int32_t i = 0; i < kPanelSize; ++i)
                wrong += inside[static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i)] !=
                                 (shade.At(i, j) >= 128)
                             ? 1
                             : 0;
        EXPECT_EQ(wrong, 0) << c.formula;
        // The loops run with the inside on one hand, holes the other way
        // round: their signed areas add up to the shaded area.
        double twiceArea = 0.0;
        for (const auto& loop : loops) twiceArea += TwiceSignedArea(loop);
        EXPECT_NEAR(std::fabs(twiceArea) / 2, ShadedArea(shade), 1e-3 * ShadedArea(shade)) << c.formula;
    }
}

TEST(RegionShadeOutline, ClosesAlongThePanelsEdge) {
    // x < 0.3 is the panel from its left side to panel x 303.6.
    const Loops loops = RegionOutline(ShadeOf("x-0.3", TInsideSide::Below));
    ASSERT_EQ(loops.size(), 1U);
    const auto& loop = loops[0];
    const auto [left, right] = std::minmax_element(loop.begin(), loop.end(), [](auto a, auto b) { return a.X < b.X; });
    const auto [top, bottom] = std::minmax_element(loop.begin(), loop.end(), [](auto a, auto b) { return a.Y < b.Y; });
    EXPECT_EQ(left->X, 0.0f);
    EXPECT_EQ(top->Y, 0.0f);
    EXPECT_EQ(bottom->Y, static_cast<float>(kPanelSize));
    // Between the centres of columns 303 (153, a share of 0.6) and 304 (0),
    // 127.5 is a sixth of the way.
    EXPECT_NEAR(right->X, 303.5 + 25.5 / 153, 1e-4);
    // A shade of the whole panel is its square, less a cut of an eighth of
    // a pixel at each corner: an octagon, its sides straight.
    TRegionShade full{std::vector<std::uint8_t>(static_cast<std::size_t>(kPanelSize) * kPanelSize, 255)};
    const Loops square = RegionOutline(full);
    ASSERT_EQ(square.size(), 1U);
    EXPECT_EQ(square[0].size(), 8U);
    EXPECT_DOUBLE_EQ(std::fabs(TwiceSignedArea(square[0])) / 2, kPanelSize * kPanelSize - 0.5);
}

TEST(RegionShadeOutline, GivesClosedLoopsWithoutRepeatedPoints) {
    for (const char* formula : {"x^2+y^2-1", "sin(4*x)*sin(4*y)-0.2", "x*y"}) {
        const TRegionShade shade = ShadeOf(formula, TInsideSide::Below);
        const Loops loops = RegionOutline(shade);
        ASSERT_FALSE(loops.empty()) << formula;
        for (const auto& loop : loops) {
            EXPECT_GE(loop.size(), 3U) << formula;
            for (std::size_t n = 0; n < loop.size(); ++n) EXPECT_NE(loop[n], loop[(n + 1) % loop.size()]) << formula;
        }
        EXPECT_EQ(RegionOutline(shade), loops) << formula;
    }
}

TEST(RegionShadeOutline, OfANothingIsNoLoop) {
    EXPECT_TRUE(RegionOutline(TRegionShade{}).empty());
    TRegionShade none{std::vector<std::uint8_t>(static_cast<std::size_t>(kPanelSize) * kPanelSize, 127)};
    EXPECT_TRUE(RegionOutline(none).empty());
}

}  // namespace
}  // namespace vantorel::testing
