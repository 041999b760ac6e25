#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "model/DomainRecord.h"
#include "model/DrawMessages.h"

namespace vantorel {
namespace {

TDomainRecord DomainOf(DomainPoint minCorner, DomainPoint maxCorner) { return {minCorner, maxCorner}; }

TEST(DomainRecord, DerivesThePanelMapFromTheCorners) {
    const TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    EXPECT_EQ(domain.PanelScale(), (DomainPoint{132, 132}));
    EXPECT_EQ(domain.PanelOffset(), (DomainPoint{264, 264}));
    EXPECT_EQ(domain.Extent(), (DomainPoint{4, 4}));
    EXPECT_EQ(domain.HalfExtent(), (DomainPoint{2, 2}));
    EXPECT_EQ(domain.MidPoint(), (DomainPoint{0, 0}));
    EXPECT_DOUBLE_EQ(domain.Diagonal(), 4 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(domain.TraceStep(), domain.Diagonal() / 1056);

    EXPECT_EQ(domain.FromDomainToPanel({0, 0}), (TPoint{264, 264}));
    EXPECT_EQ(domain.FromDomainToPanel(domain.MaxCorner()), (TPoint{528, 0}));
    EXPECT_EQ(domain.FromDomainToPanel(domain.MinCorner()), (TPoint{0, 528}));
}

TEST(DomainRecord, AnOffCentreDomainMapsItsCornersToThePanelCorners) {
    const TDomainRecord domain = DomainOf({1, -7}, {3, 5});
    EXPECT_EQ(domain.FromDomainToPanel({1, 5}), (TPoint{0, 0}));
    EXPECT_EQ(domain.FromDomainToPanel({3, -7}), (TPoint{528, 528}));
    EXPECT_EQ(domain.FromDomainToPanelF({2, -1}), (TFloatPoint{264, 264}));
    EXPECT_EQ(domain.FromPanelToDomain({132, 396}), (DomainPoint{1.5, -4}));
    EXPECT_EQ(domain.MidPoint(), (DomainPoint{2, -1}));
}

TEST(DomainRecord, PixelsRoundHalvesToEven) {
    // One pixel per unit, so the coordinates are the pixel positions.
    const TDomainRecord domain = DomainOf({0, 0}, {528, 528});
    const struct {
        DomainPoint point;
        TPoint pixel;
    } cases[] = {
        {{10.5, 528 - 10.5}, {10, 10}},
        {{11.5, 528 - 11.5}, {12, 12}},
        {{10.49, 528 - 10.51}, {10, 11}},
        {{-0.5, 528.5}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(domain.FromDomainToPanel(c.point), c.pixel) << c.point[0] << ", " << c.point[1];
        const TFloatPoint exact = domain.FromDomainToPanelF(c.point);
        EXPECT_EQ(exact.X, static_cast<float>(c.point[0]));
        EXPECT_EQ(exact.Y, static_cast<float>(528 - c.point[1]));
    }
}

TEST(DomainRecord, PanelToDomainInvertsTheMap) {
    const TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    const struct {
        TPoint pixel;
        DomainPoint point;
    } cases[] = {{{264, 264}, {0, 0}}, {{0, 0}, {-2, 2}}, {{528, 528}, {2, -2}}, {{330, 66}, {0.5, 1.5}}};
    for (const auto& c : cases) {
        EXPECT_EQ(domain.FromPanelToDomain(c.pixel), c.point) << c.pixel.X << ", " << c.pixel.Y;
        EXPECT_EQ(domain.FromDomainToPanel(c.point), c.pixel);
    }
}

TEST(DomainRecord, RangeTestGivesTheSmallerDistanceToTheBorder) {
    const TDomainRecord domain = DomainOf({-2, -1}, {2, 3});
    const double nan = std::nan("");
    const struct {
        DomainPoint point;
        double margin;
        bool inRange;
    } cases[] = {
        {{0, 1}, 2, true},      {{1.5, 1}, 0.5, true},   {{0, 2.75}, 0.25, true}, {{2, 1}, 0, true},
        {{-2, -1}, 0, true},    {{2.5, 1}, -0.5, false}, {{0, -4}, -3, false},    {{3, 5}, -2, false},
        // Not-a-number in x gives the y distance; in y it gives not-a-number.
        {{nan, 1}, 2, true},
    };
    for (const auto& c : cases) {
        double margin = 99;
        EXPECT_EQ(domain.InRange2DLine(margin, c.point), c.inRange) << c.point[0] << ", " << c.point[1];
        EXPECT_EQ(margin, c.margin) << c.point[0] << ", " << c.point[1];
    }
    double margin = 0;
    EXPECT_FALSE(domain.InRange2DLine(margin, {0, nan}));
    EXPECT_TRUE(std::isnan(margin));
}

TEST(DomainRecord, AxesCrossAtZeroWhenItIsInsideElseAtTheMiddle) {
    const struct {
        DomainPoint minCorner, maxCorner;
        DomainPoint axes;
    } cases[] = {
        {{-2, -2}, {2, 2}, {0, 0}},
        {{1, -1}, {3, 4}, {2, 0}},
        {{0, -3}, {2, -1}, {1, -2}},  // 0 on the border is not inside
        {{-5, -1}, {-1, 0}, {-3, -0.5}},
    };
    for (const auto& c : cases) {
        const TDomainRecord domain(c.minCorner, c.maxCorner);
        EXPECT_EQ(domain.AxesPoint(), c.axes);
        EXPECT_EQ(domain.AxesPixel(), domain.FromDomainToPanel(c.axes));
    }
}

// A record made from corners the panel cannot show says which axis is at
// fault, first the order of the bounds, then their size.
TEST(DomainRecord, NamesTheAxisTheCornersCannotBeShownOn) {
    const struct {
        DomainPoint minCorner, maxCorner;
        std::optional<std::int32_t> axis;
        const char* message;
    } cases[] = {
        {{-2, -2}, {2, 2}, std::nullopt, ""},
        {{1, -2}, {1, 2}, 0, kEmptyXRange},
        {{-2, 3}, {2, -3}, 1, kEmptyYRange},
        {{3, 3}, {0, 0}, 0, kEmptyXRange},
        {{0, -2}, {1e-306, 2}, 0, kXRangeTooSmall},
        {{-2, -INFINITY}, {2, 2}, 1, kYRangeTooLarge},
    };
    for (const auto& c : cases) {
        const std::optional<TDomainProblem> problem = TDomainRecord(c.minCorner, c.maxCorner).Problem();
        ASSERT_EQ(problem.has_value(), c.axis.has_value()) << c.message;
        if (!problem) continue;
        EXPECT_EQ(problem->Axis, *c.axis);
        EXPECT_EQ(problem->Message, c.message);
    }
}

// Other corners keep the axes at their point and derive everything anew;
// other axes keep the corners.
TEST(DomainRecord, ANewRecordKeepsWhatItDoesNotChange) {
    const TDomainRecord moved = TDomainRecord({-2, -2}, {2, 2}).WithAxesAt({1, -1}).WithCorners({0, -4}, {4, 0});
    EXPECT_EQ(moved.AxesPoint(), (DomainPoint{1, -1}));
    EXPECT_EQ(moved.AxesPixel(), (TPoint{132, 132}));
    EXPECT_EQ(moved.MidPoint(), (DomainPoint{2, -2}));
    EXPECT_EQ(moved.PanelOffset(), (DomainPoint{0, 0}));
    EXPECT_EQ(moved.MinCorner(), (DomainPoint{0, -4}));
    EXPECT_EQ(moved.MaxCorner(), (DomainPoint{4, 0}));
}

}  // namespace
}  // namespace vantorel
