#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/RegionShade.h"
#include "support/ShadeHelpers.h"
#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

using Region = bool (*)(double x, double y);

// Sample points per axis of a pixel when a test measures its area: fine
// enough that an edge along a row of them is off by under 3 in 255.
constexpr std::int32_t kTestSamples = 96;

// The domain point at panel position (px, py).
DomainPoint PanelPoint(const TDomainRecord& domain, double px, double py) {
    return {domain.MinCorner()[0] + px / domain.PanelScale()[0], domain.MaxCorner()[1] - py / domain.PanelScale()[1]};
}

// The part of pixel (i, j) where `inside` holds, measured on a grid of
// points, 0 to 255.
double MeasuredShare(const TDomainRecord& domain, Region inside, std::int32_t i, std::int32_t j) {
    std::int32_t count = 0;
    for (std::int32_t b = 0; b < kTestSamples; ++b)
        for (std::int32_t a = 0; a < kTestSamples; ++a) {
            const DomainPoint p = PanelPoint(domain, i + (a + 0.5) / kTestSamples, j + (b + 0.5) / kTestSamples);
            count += inside(p[0], p[1]) ? 1 : 0;
        }
    return 255.0 * count / (kTestSamples * kTestSamples);
}

// Pixels whose share differs from the region's area by more than `tolerance`
// (in 255ths), with the first of them for the message: a pixel whose corners
// are all on one side must be 0 or 255 exactly.
struct Mismatches {
    std::int32_t Count = 0;
    std::string First;
};

Mismatches CompareWithRegion(const TRegionShade& shade, const TDomainRecord& domain, Region inside,
                             double tolerance, const std::vector<std::int32_t>& skippedColumns = {}) {
    Mismatches found;
    for (std::int32_t j = 0; j < kPanelSize; ++j)
        for (std::int32_t i = 0; i < kPanelSize; ++i) {
            if (std::find(skippedColumns.begin(), skippedColumns.end(), i) != skippedColumns.end()) continue;
            std::int32_t corners = 0;
            for (std::int32_t c = 0; c < 4; ++c) {
                const DomainPoint p = PanelPoint(domain, i + c % 2, j + c / 2);
                corners += inside(p[0], p[1]) ? 1 : 0;
            }
            const bool whole = corners == 0 || corners == 4;
            const double expected = whole ? 255.0 * corners / 4 : MeasuredShare(domain, inside, i, j);
            if (std::fabs(shade.At(i, j) - expected) <= (whole ? 0.0 : tolerance)) continue;
            if (found.Count++ == 0)
                found.First = "pixel " + std::to_string(i) + ", " + std::to_string(j) + ": " +
                              std::to_string(shade.At(i, j)) + " for " + std::to_string(expected);
        }
    return found;
}

std::int32_t LargestDifference(const TRegionShade& a, const TRegionShade& b) {
    std::int32_t largest = 0;
    for (std::size_t n = 0; n < a.Share.size(); ++n) largest = std::max(largest, std::abs(a.Share[n] - b.Share[n]));
    return largest;
}

TEST(RegionShade, GivesEachPixelItsShareOfTheRegion) {
    const double pi = M_PI;
    const struct {
        const char* formula;
        TInsideSide side;
        DomainPoint minCorner, maxCorner;
        Region inside;
        // The region's area over the panel's.
        double share;
    } cases[] = {
        {"x^2+y^2-1", TInsideSide::Below, {-2, -2}, {2, 2}, [](double x, double y) { return x * x + y * y < 1; },
         pi / 16},
        {"1000*(x^2+y^2-1)", TInsideSide::Below, {-2, -2}, {2, 2},
         [](double x, double y) { return x * x + y * y < 1; }, pi / 16},
        {"x^2+y^2-1", TInsideSide::Above, {-2, -2}, {2, 2}, [](double x, double y) { return x * x + y * y > 1; },
         1 - pi / 16},
        // Four units of x and two of y to the panel's side: the disc is an
        // ellipse of half its width.
        {"x^2+y^2-1", TInsideSide::Below, {-4, -2}, {4, 2}, [](double x, double y) { return x * x + y * y < 1; },
         pi / 32},
        {"x^2/4+y^2-1", TInsideSide::Below, {-4, -2}, {4, 2},
         [](double x, double y) { return x * x / 4 + y * y < 1; }, pi / 16},
        {"(x-1000002)^2+y^2-1", TInsideSide::Below, {1e6, -2}, {1e6 + 4, 2},
         [](double x, double y) { return (x - 1000002) * (x - 1000002) + y * y < 1; }, pi / 16},
        // x < 0.3 and x + y / 2 < 0.3 each leave 2.3 of the 4 units of x on
        // average.
        {"x-0.3", TInsideSide::Below, {-2, -2}, {2, 2}, [](double x, double) { return x < 0.3; }, 2.3 / 4},
        {"x+0.5*y-0.3", TInsideSide::Below, {-2, -2}, {2, 2}, [](double x, double y) { return x + 0.5 * y < 0.3; },
         2.3 / 4},
        {"y-x", TInsideSide::Above, {-2, -2}, {2, 2}, [](double x, double y) { return y > x; }, 0.5},
        // The area above sqrt(x) for 0 <= x <= 2 is 4 - (2/3) 2^1.5.
        {"sqrt(x)-y", TInsideSide::Below, {-2, -2}, {2, 2},
         [](double x, double y) { return x >= 0 && std::sqrt(x) < y; }, (4 - 2.0 / 3 * std::pow(2, 1.5)) / 16},
        {"1/x", TInsideSide::Below, {-2, -2}, {2, 2}, [](double x, double) { return x < 0; }, 0.5},
    };
    for (const auto& c : cases) {
        const TRegionShade shade = ShadeOf(c.formula, c.side, c.minCorner, c.maxCorner);
        ASSERT_EQ(shade.Share.size(), static_cast<std::size_t>(kPanelSize) * kPanelSize) << c.formula;
        // Two pixels' area of the whole panel's.
        EXPECT_NEAR(shade.InsideShare(), c.share, 2.0 / (kPanelSize * kPanelSize)) << c.formula;
        const Mismatches found =
            CompareWithRegion(shade, DomainOf(c.minCorner, c.maxCorner), c.inside, 5.0);
        EXPECT_EQ(found.Count, 0) << c.formula << ", first at " << found.First;
    }
}

TEST(RegionShade, ShadesTheBoundaryPixelsOfAStraightEdgeByTheirExactArea) {
    // x = 0.3 is at panel x 2.3 * 132 = 303.6: column 303 is 0.6 inside.
    const TRegionShade below = ShadeOf("x-0.3", TInsideSide::Below);
    const TRegionShade above = ShadeOf("x-0.3", TInsideSide::Above);
    for (std::int32_t j = 0; j < kPanelSize; ++j) {
        EXPECT_EQ(below.At(302, j), 255);
        EXPECT_EQ(below.At(303, j), 153);
        EXPECT_EQ(below.At(304, j), 0);
        EXPECT_EQ(above.At(303, j), 102);
    }
    // y = x + 0.25 crosses each column of pixels at a quarter of 132 pixels
    // above its diagonal: row k of the column is cut as the diagonal cuts it
    // 33 rows away, into a triangle of half its area.
    const TRegionShade diagonal = ShadeOf("y-x-0.25", TInsideSide::Above);
    for (std::int32_t i = 40; i < 480; i += 37) {
        const std::int32_t j = kPanelSize - 1 - i - 33;
        EXPECT_NEAR(diagonal.At(i, j), 127.5, 1.0) << i;
        EXPECT_EQ(diagonal.At(i, j - 1), 255) << i;
        EXPECT_EQ(diagonal.At(i, j + 1), 0) << i;
    }
}

TEST(RegionShade, KeepsItsPictureWhenTheFormulaIsScaledOrTheDomainStretchedOrMoved) {
    const TRegionShade disc = ShadeOf("x^2+y^2-1", TInsideSide::Below);
    const struct {
        const char* formula;
        DomainPoint minCorner, maxCorner;
    } cases[] = {
        {"1000*(x^2+y^2-1)", {-2, -2}, {2, 2}},
        {"(x^2+y^2-1)/1000", {-2, -2}, {2, 2}},
        {"x^2/4+y^2-1", {-4, -2}, {4, 2}},
        {"(x/1000)^2+(y/1000)^2-1", {-2000, -2000}, {2000, 2000}},
        {"(x-1000002)^2+y^2-1", {1e6, -2}, {1e6 + 4, 2}},
        {"x^2+(y+1000002)^2-1", {-2, -1e6 - 4}, {2, -1e6}},
    };
    for (const auto& c : cases) {
        const TRegionShade shade = ShadeOf(c.formula, TInsideSide::Below, c.minCorner, c.maxCorner);
        EXPECT_LE(LargestDifference(shade, disc), 2) << c.formula;
        EXPECT_NEAR(shade.InsideShare(), disc.InsideShare(), 1e-6) << c.formula;
    }
}

TEST(RegionShade, NeverShadesWhereTheFormulaIsNotDefined) {
    // x = 0 is the edge of pixel column 264.
    for (const char* formula : {"sqrt(x)-y", "ln(x)-y", "sqrt(x)+1", "x^0.5-y"})
        for (const TInsideSide side : {TInsideSide::Below, TInsideSide::Above}) {
            const TRegionShade shade = ShadeOf(formula, side);
            std::int32_t shaded = 0;
            for (std::int32_t j = 0; j < kPanelSize; ++j)
                for (std::int32_t i = 0; i < 264; ++i) shaded += shade.At(i, j) != 0 ? 1 : 0;
            EXPECT_EQ(shaded, 0) << formula;
        }
}

TEST(RegionShade, TakesTheSignAtEachPixelAcrossAPole) {
    // No curve is traced along a pole, so nothing is shaded by part there:
    // each pixel is in or out by its centre.
    const struct {
        const char* formula;
        TInsideSide side;
        // The pole's panel x, and whether the inside is left of it.
        double pole;
        bool left;
    } cases[] = {
        {"1/x", TInsideSide::Below, 264.0, true},
        {"1/x", TInsideSide::Above, 264.0, false},
        {"1/(x-0.3)", TInsideSide::Below, 303.6, true},
        {"-1/(x-0.3)", TInsideSide::Below, 303.6, false},
    };
    for (const auto& c : cases) {
        const TRegionShade shade = ShadeOf(c.formula, c.side);
        std::int32_t wrong = 0;
        for (std::int32_t j = 0; j < kPanelSize; ++j)
            for (std::int32_t i = 0; i < kPanelSize; ++i)
                wrong += shade.At(i, j) != ((i + 0.5 < c.pole) == c.left ? 255 : 0) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << c.formula;
    }
}

TEST(RegionShade, FollowsACurveUpToAPoleBesideIt) {
    // tan(x) = 50 is 0.02, under 3 pixels, short of its pole at x = pi/2,
    // panel x 132 (2 + pi/2) = 471.3; the pixels of the poles' columns are
    // in or out by their centres and not measured.
    const DomainPoint minCorner{-2, -50};
    const DomainPoint maxCorner{2, 50};
    for (const TInsideSide side : {TInsideSide::Below, TInsideSide::Above}) {
        const TRegionShade shade = ShadeOf("y-tan(x)", side, minCorner, maxCorner);
        const Region below = [](double x, double y) { return y < std::tan(x); };
        const Region above = [](double x, double y) { return y > std::tan(x); };
        const Mismatches found = CompareWithRegion(shade, DomainOf(minCorner, maxCorner),
                                                   side == TInsideSide::Below ? below : above, 5.0, {56, 471});
        EXPECT_EQ(found.Count, 0) << "first at " << found.First;
    }
}

TEST(RegionShade, AboveIsTheComplementOfBelowWhereTheFormulaIsDefined) {
    // Pixel columns from 264 on have x >= 0, where all of these are defined.
    for (const char* formula : {"x^2+y^2-1", "sqrt(x)-y", "1/x", "sin(3*x)*cos(2*y)-0.3*y"}) {
        const TRegionShade below = ShadeOf(formula, TInsideSide::Below);
        const TRegionShade above = ShadeOf(formula, TInsideSide::Above);
        std::int32_t wrong = 0;
        for (std::int32_t j = 0; j < kPanelSize; ++j)
            for (std::int32_t i = 264; i < kPanelSize; ++i)
                wrong += std::abs(below.At(i, j) + above.At(i, j) - 255) > 1 ? 1 : 0;
        EXPECT_EQ(wrong, 0) << formula;
    }
}

TEST(RegionShade, ADoubleZeroHasOneSignOnBothSides) {
    // (x^2 + y^2 - 1)^2 is 0 on the circle and positive off it: nothing is
    // below 0, and all but the circle itself is above.
    EXPECT_EQ(ShadeOf("(x^2+y^2-1)^2", TInsideSide::Below).InsideShare(), 0.0);
    EXPECT_GT(ShadeOf("(x^2+y^2-1)^2", TInsideSide::Above).InsideShare(), 1.0 - 1.0 / (kPanelSize * kPanelSize));
}

TEST(RegionShade, WithoutABoundaryShadesThePanelByTheFormulasSign) {
    const struct {
        const char* formula;
        TInsideSide side;
        double share;
    } cases[] = {
        {"-1-x^2-y^2", TInsideSide::Below, 1.0},
        {"-1-x^2-y^2", TInsideSide::Above, 0.0},
        {"1+x^2", TInsideSide::Below, 0.0},
        {"exp(x)", TInsideSide::Above, 1.0},
    };
    const TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    TTaskRunner runner;
    for (const auto& c : cases) {
        const auto evaluator = Compile(c.formula);
        TEvaluatorBytes_64* const evaluators[] = {evaluator.get()};
        TRegionShade shade;
        ShadeRegion(shade, domain, WireArray{}, c.side, evaluators, runner);
        const auto value = static_cast<std::uint8_t>(255 * c.share);
        EXPECT_EQ(std::count(shade.Share.begin(), shade.Share.end(), value), kPanelSize * kPanelSize) << c.formula;
        EXPECT_EQ(shade.InsideShare(), c.share) << c.formula;
    }
}

TEST(RegionShade, GivesTheSamePictureOnAnyNumberOfThreads) {
    for (const char* formula : {"x^2+y^2-1", "sin(5*x)*sin(5*y)-0.1", "1/x-y", "sqrt(x)-y^2"}) {
        const TRegionShade serial = ShadeOf(formula, TInsideSide::Below, {-2, -2}, {2, 2}, 1);
        for (const std::int32_t threads : {2, 3, 4})
            EXPECT_EQ(ShadeOf(formula, TInsideSide::Below, {-2, -2}, {2, 2}, threads), serial) << formula;
    }
}

TEST(RegionShade, AShadeShadedAgainKeepsNothingOfItsLastFormula) {
    auto disc = DrawnUnchanged("x^2+y^2-1");
    auto line = DrawnUnchanged("x-0.3");
    TTaskRunner runner;
    TRegionShade shade;
    TEvaluatorBytes_64* const discEvaluators[] = {&disc->FormulasToCall().Evaluator(1)};
    TEvaluatorBytes_64* const lineEvaluators[] = {&line->FormulasToCall().Evaluator(1)};
    ShadeRegion(shade, disc->Domain(), disc->Store().Curve(1), TInsideSide::Above, discEvaluators, runner);
    ShadeRegion(shade, line->Domain(), line->Store().Curve(1), TInsideSide::Below, lineEvaluators, runner);
    EXPECT_EQ(shade, ShadeOf("x-0.3", TInsideSide::Below));
}

TEST(RegionShade, WithoutAnEvaluatorIsEmpty) {
    TTaskRunner runner;
    TRegionShade shade{std::vector<std::uint8_t>(4, 255)};
    ShadeRegion(shade, DomainOf({-2, -2}, {2, 2}), WireArray{}, TInsideSide::Below, {}, runner);
    EXPECT_TRUE(shade.Empty());
    EXPECT_EQ(shade.InsideShare(), 0.0);
}

}  // namespace
}  // namespace vantorel::testing
