#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/PictureCheck.h"
#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

// A curve written in X and Y over -2..2, and the same in C++.
struct ShapeCase {
    const char* Name;
    const char* Formula;
    std::function<double(double X, double Y)> G;
    // Where the curve has no single direction, such as the origin, where the lemniscate crosses
    // itself.
    std::vector<DomainPoint> SingularPoints;
};

// x = Scale X + Shift on each axis, the numbers as a formula spells them.
struct Placement {
    const char* Name;
    const char* ScaleX;
    const char* ScaleY;
    const char* ShiftX;
    const char* ShiftY;
};

// The text and the function of an entry must agree, as in 900 Y^2 for (30Y)^2. That ellipse is
// only 1/30 high on either side of the axis, about 4.4 pixels on the square.
const std::vector<ShapeCase>& Shapes() {
    static const std::vector<ShapeCase> shapes{
        {"circle", "X^2+Y^2-1", [](double X, double Y) { return X * X + Y * Y - 1; }, {}},
        {"cubic", "Y-X^3+X", [](double X, double Y) { return Y - X * X * X + X; }, {}},
        {"hyperbola", "X^2-Y^2-0.5", [](double X, double Y) { return X * X - Y * Y - 0.5; }, {}},
        {"lemniscate", "(X^2+Y^2)^2-2(X^2-Y^2)",
         [](double X, double Y) { return (X * X + Y * Y) * (X * X + Y * Y) - 2 * (X * X - Y * Y); },
         {{0, 0}}},
        {"sine", "Y-sin(3X)", [](double X, double Y) { return Y - std::sin(3 * X); }, {}},
        {"thin ellipse", "X^2/3+(30Y)^2-1", [](double X, double Y) { return X * X / 3 + 900 * Y * Y - 1; }, {}},
    };
    return shapes;
}

// A negative shift carries its own brackets because it is pasted after a minus sign. Far from the
// origin digits are lost: near 1e6 doubles lie about 1.2e-10 apart, while a pixel there is 0.004 /
// 528, about 7.6e-6 wide.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements{
        {"scaled up", "100000000", "100000000", "0", "0"},
        {"scaled down", "0.00000001", "0.00000001", "0", "0"},
        {"stretched along x", "10000", "1", "0", "0"},
        {"stretched along y", "1", "10000", "0", "0"},
        {"shifted far", "0.001", "0.001", "1000000", "(-1000000)"},
    };
    return placements;
}

// Up to 1e280 either way: with the placements' scales of 1e8 and 1e-8 the
// derivatives the generated code returns in domain units stay normal
// doubles (1e-300 on a domain scaled up by 1e8 leaves the Hessian at 1e-316).
const char* const kFactors[] = {"1", "10^(-280)", "10^280", "(-0.000001)"};

// Goes through the original text once, so a replacement is not searched again. Case matters: the
// capital X is replaced, the x put in its place is not.
std::string Replaced(std::string text, char from, const std::string& to) {
    std::string out;
    for (const char c : text) out += c == from ? to : std::string(1, c);
    return out;
}

// The circle scaled up with factor 1 becomes (((x-0)/100000000)^2+((y-0)/100000000)^2-1)*1. The
// inner brackets keep powers and products acting on the whole coordinate, and the outer ones make
// the factor multiply the whole formula.
std::string PlacedFormula(const ShapeCase& shape, const Placement& placement, const char* factor) {
    std::string formula = Replaced(shape.Formula, 'X', std::string("((x-") + placement.ShiftX + ")/" + placement.ScaleX + ")");
    formula = Replaced(formula, 'Y', std::string("((y-") + placement.ShiftY + ")/" + placement.ScaleY + ")");
    return "(" + formula + ")*" + factor;
}

TDomainRecord PlacedDomain(const Placement& placement) {
    const DomainPoint scale{std::stod(placement.ScaleX), std::stod(placement.ScaleY)};
    const auto number = [](std::string text) {
        // std::stod would throw on an opening bracket, but it stops by itself at the closing one,
        // so "(-1000000)" reads as -1000000.
        std::erase(text, '(');
        return std::stod(text);
    };
    const DomainPoint shift{number(placement.ShiftX), number(placement.ShiftY)};
    return DomainOf({shift[0] - 2 * scale[0], shift[1] - 2 * scale[1]},
                    {shift[0] + 2 * scale[0], shift[1] + 2 * scale[1]});
}

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

TEST(MetamorphicTrace, TheSquarePictureIsTheTrueCurve) {
    for (const ShapeCase& shape : Shapes()) {
        const PictureFaults faults = MeasurePicture(TraceAsDrawn(shape.Formula, kSquare), kSquare,
                                                    {shape.G, shape.SingularPoints});
        // The worst values below say something only if enough points were measured, so their
        // number is tested as well.
        EXPECT_GT(faults.CurvePoints, 300u) << shape.Name;
        EXPECT_LT(faults.WorstPoint, 0.5) << shape.Name;
        EXPECT_LT(faults.WorstInside, 1.0) << shape.Name;
        EXPECT_LE(faults.WorstMissed, 0.5) << shape.Name;
    }
}

// A factor other than zero leaves the zeros of a formula where they are, even when it swaps the
// signs on both sides, and the domain is the image of the square. The picture on the panel should
// therefore not change.
TEST(MetamorphicTrace, ACurveLooksTheSameOnEveryPlacementAndForEveryFactor) {
    for (const ShapeCase& shape : Shapes()) {
        const std::vector<Polyline> square = TraceAsDrawn(Replaced(Replaced(shape.Formula, 'X', "x"), 'Y', "y"), kSquare);
        for (const Placement& placement : Placements()) {
            const TDomainRecord domain = PlacedDomain(placement);
            // A domain that could not be drawn would make the comparison meaningless.
            ASSERT_STREQ(domain.SizeProblem(), "") << placement.Name;
            for (const char* factor : kFactors) {
                const std::string formula = PlacedFormula(shape, placement, factor);
                const std::vector<Polyline> placed = TraceAsDrawn(formula, domain);
                const double distance = PictureDistance(square, kSquare, placed, domain);
                EXPECT_LE(distance, 0.5) << shape.Name << ", " << placement.Name << ", times " << factor << ": "
                                         << formula;
            }
        }
    }
}

// The same zero set written otherwise: F times a positive function that
// varies over the panel by many orders of magnitude, and powers of F that
// keep its sign, in the panel's X and Y. Where a point counts as on the
// curve by F's size elsewhere in the panel, these draw what is not there.
const char* const kSameZeroSet[] = {"(F)*exp(10X)", "(F)*exp(-8Y)", "(F)*(1+X^2+Y^2)^40", "(F)*10^(6Y)",
                                    "(F)^3", "(F)*abs(F)"};

std::string Rewritten(const char* form, const std::string& f) {
    std::string out;
    for (const char* c = form; *c != 0; ++c) out += *c == 'F' ? f : std::string(1, *c);
    return out;
}

TEST(MetamorphicTrace, ACurveLooksTheSameWhateverPositiveFunctionItIsMultipliedBy) {
    for (const ShapeCase& shape : Shapes()) {
        const std::vector<Polyline> square = TraceAsDrawn(Replaced(Replaced(shape.Formula, 'X', "x"), 'Y', "y"), kSquare);
        for (const Placement& placement : Placements()) {
            const TDomainRecord domain = PlacedDomain(placement);
            for (const char* form : kSameZeroSet) {
                const std::string formula = PlacedFormula({shape.Name, Rewritten(form, shape.Formula).c_str(), shape.G,
                                                           shape.SingularPoints},
                                                          placement, "1");
                const std::vector<Polyline> placed = TraceAsDrawn(formula, domain);
                const double distance = PictureDistance(square, kSquare, placed, domain);
                EXPECT_LE(distance, 0.5) << shape.Name << ", " << placement.Name << ", " << form << ": " << formula;
            }
        }
    }
}

}  // namespace
}  // namespace vantorel::testing
