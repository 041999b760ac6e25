#include <gtest/gtest.h>

#include <string>

#include "support/TraceHelpers.h"
#include "model/ValueReadout.h"

namespace vantorel::testing {
namespace {

constexpr double kStartPixel = 4.0 / kPanelSize;

// A coordinate and the size of a pixel: the text of the read-out.
struct CoordinateCase {
    const char* Name;
    double Value;
    double PixelSize;
    const char* Text;
};

class CoordinateTextTest : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTextTest, KeepsTheDigitsAPixelNeeds) {
    const CoordinateCase& c = GetParam();
    EXPECT_EQ(CoordinateText(c.Value, c.PixelSize), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CoordinateTextTest,
    ::testing::Values(CoordinateCase{"StartDomain", 1.0681818181818, kStartPixel, "1.068"},
                      CoordinateCase{"StartDomainNegative", -1.25, kStartPixel, "-1.250"},
                      CoordinateCase{"ZeroIsShort", 0, kStartPixel, "0"},
                      CoordinateCase{"NearZeroHasNoSign", -0.0004, kStartPixel, "0"},
                      CoordinateCase{"LargeWithoutDecimals", 50000, 400000.0 / kPanelSize, "50000"},
                      CoordinateCase{"ZoomedFarIn", 1.0000012345678, 1e-9 / kPanelSize, "1.0000012345678"},
                      CoordinateCase{"TinyNearZero", 1.2345e-10, 2e-9 / kPanelSize, "1.23e-10"},
                      CoordinateCase{"HugeRange", -3.14159e20, 1e21 / kPanelSize, "-3.142e+20"},
                      CoordinateCase{"FarOffset", 1e15 + 2048.125, 4300.0 / kPanelSize, "1000000000002048"}),
    [](const ::testing::TestParamInfo<CoordinateCase>& testCase) { return testCase.param.Name; });

// Domains from a trillionth to a trillion wide, centred, shifted and far
// from 0, down to the finest a pixel may be there: the coordinates of
// neighbouring pixels never read the same, in x or in y.
TEST(CoordinateText, TellsNeighbouringPixelsApartAtEveryScale) {
    int domains = 0;
    for (double width = 1e-12; width <= 1e12; width *= 7.3)
        for (const double shift : {-0.5, 0.37, -3.1, 1e3, 1e6, -1e9, 1e12}) {
            const TDomainRecord domain = DomainOf({shift * width, -shift * width},
                                                  {shift * width + width, -shift * width + 0.7 * width});
            if (*domain.SizeProblem() != '\0') continue;
            for (std::int32_t p = 0; p < kPanelSize; ++p) {
                const DomainPoint here = domain.FromPanelToDomain({p, p});
                const DomainPoint next = domain.FromPanelToDomain({p + 1, p + 1});
                for (int a = 0; a < 2; ++a) {
                    const double pixel = domain.Extent[a] / kPanelSize;
                    ASSERT_NE(CoordinateText(here[a], pixel), CoordinateText(next[a], pixel))
                        << "width " << width << " shift " << shift << " pixel " << p << " axis " << a;
                }
            }
            ++domains;
        }
    EXPECT_GT(domains, 100);
}

TEST(ValueReadout, NamesTheCoordinatesAndEveryFormula) {
    auto drawing = DrawnUnchanged("x^2+y^2-1;x;y");
    EXPECT_EQ(ReadoutText(*drawing, {0.5, -1.25}),
              "x = 0.500  y = -1.250  f1 = 0.8125000000000  f2 = 0.5000000000000  f3 = -1.250000000000");
}

TEST(ValueReadout, LeavesHiddenFormulasOut) {
    auto drawing = DrawnUnchanged("x^2+y^2-1;x;y");
    drawing->TakeShown(2, false);
    EXPECT_EQ(ReadoutText(*drawing, {0.5, -1.25}), "x = 0.500  y = -1.250  f1 = 0.8125000000000  f3 = -1.250000000000");
}

// Where a function of the formula is not defined the value code returns its
// fallback (-230 for the logarithm of 0), which is no value of the formula.
TEST(ValueReadout, SaysUndefinedWhereAFormulaIsNotDefined) {
    auto drawing = DrawnUnchanged("x;y-x;y=log(x);sqrt(x)+1/y");
    EXPECT_EQ(ReadoutText(*drawing, {0, 0}), "x = 0  y = 0  f1 = 0.0000000000000  f2 = 0.0000000000000  f3 = undefined  f4 = undefined");
    EXPECT_EQ(ReadoutText(*drawing, {1, 0.5}),
              "x = 1.000  y = 0.500  f1 = 1.0000000000000  f2 = -0.500000000000  f3 = 0.5000000000000  f4 = 3.0000000000000");
}

// A rejected piece has no formula, and no value; the others keep their numbers.
TEST(ValueReadout, NamesEachFormulaByItsPlace) {
    auto drawing = DrawnUnchanged("x;foo;y");
    EXPECT_EQ(ReadoutText(*drawing, {0.5, -1.25}), "x = 0.500  y = -1.250  f1 = 0.5000000000000  f3 = -1.250000000000");
}

TEST(ValueReadout, TakesItsDigitsFromThePixelOfEachAxis) {
    auto drawing = DrawnUnchanged("x", {-200000, -0.002}, {200000, 0.002});
    EXPECT_EQ(ReadoutText(*drawing, {50000, 0.00125}), "x = 50000  y = 0.001250  f1 = 50000.000000000");
}

}  // namespace
}  // namespace vantorel::testing
