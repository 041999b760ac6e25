#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "support/TraceHelpers.h"
#include "common/Error.h"
#include "model/DrawMessages.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

struct BoundCase {
    const char* Name;
    DomainPoint DrawnMin, DrawnMax;
    TDomainBound Bound;
    double Value;
    const char* Message;  // "" when the bound is taken or equal
    DomainPoint MinCorner, MaxCorner;
};

constexpr DomainPoint kMin{-2, -2};
constexpr DomainPoint kMax{2, 2};

class TypedBoundTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(TypedBoundTest, IsTakenOnlyWhenTheDomainStaysDrawable) {
    const BoundCase& c = GetParam();
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y", c.DrawnMin, c.DrawnMax);
    bool taken = false;
    EXPECT_EQ(MessageOf([&] { taken = drawing->TakeBound(c.Bound, c.Value); }), c.Message);

    const TDomainRecord& domain = drawing->Domain();
    EXPECT_EQ(domain.MinCorner(), c.MinCorner);
    EXPECT_EQ(domain.MaxCorner(), c.MaxCorner);
    // A refused bound leaves the derived fields of the old domain too.
    for (int a = 0; a < 2; ++a)
        EXPECT_EQ(domain.PanelScale()[a], 528 / (c.MaxCorner[a] - c.MinCorner[a])) << a;
    const bool changed = c.MinCorner != c.DrawnMin || c.MaxCorner != c.DrawnMax;
    EXPECT_EQ(taken, changed);
    EXPECT_EQ(drawing->Retrace(), (std::array<bool, 4>{changed, changed, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, TypedBoundTest,
    ::testing::Values(
        BoundCase{"SmallerXMin", kMin, kMax, TDomainBound::XMin, -3, "", {-3, -2}, kMax},
        BoundCase{"XMinAtXMax", kMin, kMax, TDomainBound::XMin, 2, kEmptyXRange, kMin, kMax},
        BoundCase{"SameXMin", kMin, kMax, TDomainBound::XMin, -2, "", kMin, kMax},
        BoundCase{"XMaxBelowXMin", kMin, kMax, TDomainBound::XMax, -3, kEmptyXRange, kMin, kMax},
        BoundCase{"LargerXMax", kMin, kMax, TDomainBound::XMax, 3, "", kMin, {3, 2}},
        BoundCase{"XMaxNotANumber", kMin, kMax, TDomainBound::XMax, std::nan(""), kEmptyXRange, kMin, kMax},
        BoundCase{"YMinAboveYMax", kMin, kMax, TDomainBound::YMin, 2.5, kEmptyYRange, kMin, kMax},
        BoundCase{"LargerYMin", kMin, kMax, TDomainBound::YMin, -1, "", {-2, -1}, kMax},
        BoundCase{"SmallerYMax", kMin, kMax, TDomainBound::YMax, 1, "", kMin, {2, 1}},
        BoundCase{"YMaxAtYMin", kMin, kMax, TDomainBound::YMax, -2, kEmptyYRange, kMin, kMax},
        BoundCase{"XMaxBelowAPixel", {0, -2}, {1, 2}, TDomainBound::XMax, 1e-306, kXRangeTooSmall, {0, -2}, {1, 2}},
        BoundCase{"InfiniteYMin", kMin, kMax, TDomainBound::YMin, -INFINITY, kYRangeTooLarge, kMin, kMax},
        BoundCase{"XMinBeyondThePanelMap", kMin, kMax, TDomainBound::XMin, -1e306, kXRangeTooLarge, kMin, kMax}),
    [](const ::testing::TestParamInfo<BoundCase>& testCase) { return testCase.param.Name; });

TEST(TypedBound, BeforeAGoodDrawIsLeftToTheDraw) {
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_THROW(drawing->Draw(kMin, kMax, ""), Error);
    EXPECT_FALSE(drawing->TakeBound(TDomainBound::XMin, 5));
    EXPECT_EQ(drawing->Domain().MinCorner(), kMin);
}

}  // namespace
}  // namespace vantorel::testing
