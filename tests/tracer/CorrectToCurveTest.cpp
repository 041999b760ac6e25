#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "tracer/CurveReach.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

class CorrectToCurveTest : public ::testing::Test {
protected:
    void Prepare(const std::string& formula) {
        Evaluator = Compile(formula);
        Formula.Load(*Evaluator);
        Tracer->PlanTrace(Formula, Sink.InRangeCallback(), kSquare.TraceStep(), kSquare.MinCorner(),
                          kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
    }

    // How far a point is from the curve, in pixels, as F and its gradient
    // there estimate it.
    double PixelsFromCurveAt(const DomainPoint& point) const {
        std::array<double, 2> gradient;
        Evaluator->EvalGradient(gradient, point);
        return DistanceToCurve(Evaluator->Value(point), gradient) / kPixel;
    }

    // A pixel of the 528-pixel panel over -2..2.
    static constexpr double kPixel = 4.0 / kDrawGridCells;

    std::unique_ptr<TVantorelLine> Tracer = std::make_unique<TVantorelLine>();
    std::unique_ptr<TEvaluatorBytes_64> Evaluator;
    TCompiledCurveFormula Formula;
    RecordingSink Sink{kSquare};
};

TEST_F(CorrectToCurveTest, MovesAlongTheGradientOrAcrossTheChord) {
    // On -2..2 with 37 seed cells the first Newton step may be at most
    // 0.27 x hypot(4/37, 4/37), about 0.0413. The cube's zero set is x = 0.5.
    const char* cube = "x^3-0.125";
    const auto gradient = CorrectionMode::Gradient;
    const auto chord = CorrectionMode::Chord;
    const struct {
        const char* name;
        const char* formula;
        CorrectionMode mode;
        DomainPoint start, reference;
        bool success;
        DomainPoint result;
    } cases[] = {
        {"gradient", cube, gradient, {0.48, 0.01}, {}, true, {0.5, 0.01}},
        {"gradient, from the other side", cube, gradient, {0.53, -1}, {}, true, {0.5, -1}},
        {"gradient, first step too long", cube, gradient, {0.44, 0.01}, {}, false, {}},
        {"chord", cube, chord, {0.51, 0.01}, {0.5, 0}, true, {0.5, 0.02}},
        {"chord, first step too long", cube, chord, {0.52, 0.01}, {0.5, 0}, false, {}},
        {"a line is reached in one step of any size", "x-0.5", gradient, {0.3, 0.01}, {}, true, {0.5, 0.01}},
        {"a circle", "x^2+y^2-1", gradient, {0.99, 0.02}, {}, true, {0.99980, 0.02020}},
        {"leaving the range", "x-2.01", gradient, {1.99, 0}, {}, false, {}},
        {"undefined at the start", "x-x+1511724757", gradient, {0, 0}, {}, false, {}},
    };
    for (const auto& c : cases) {
        Prepare(c.formula);
        const DomainPoint untouched{7, 7};
        DomainPoint result = untouched;
        const bool success = Tracer->Corrector().CorrectToCurve(c.start, c.reference, c.mode, result);
        EXPECT_EQ(success, c.success) << c.name;
        if (!c.success) {
            EXPECT_EQ(result, untouched) << c.name;
            continue;
        }
        // Within the share of a pixel of the curve, as F and its gradient
        // at the point tell it.
        EXPECT_LE(PixelsFromCurveAt(result), kOnCurveShare) << c.name;
        EXPECT_NEAR(result[0], c.result[0], 1e-4) << c.name;
        EXPECT_NEAR(result[1], c.result[1], 1e-4) << c.name;
    }
}

TEST_F(CorrectToCurveTest, WhereTheCurveLiesIsDecidedAtThePointAlone) {
    // F times a positive factor that varies over the panel by 1e34 has the
    // same zero set: each correction ends within reach of the same curve,
    // whatever F is elsewhere in the panel. The first-order estimate puts a
    // zero of order n at 1/n of its distance.
    const DomainPoint starts[] = {{-1.9, 0.01}, {-0.99, 0.02}, {0.7, 0.72}, {1.01, -0.01}};
    const struct {
        const char* formula;
        double order;
    } cases[] = {{"x^2+y^2-1", 1}, {"exp(10x)*(x^2+y^2-1)", 1}, {"(x^2+y^2-1)*(1+x^2+y^2)^40", 1},
                 {"(x^2+y^2-1)^3", 3}};
    for (const auto& [formula, order] : cases) {
        Prepare(formula);
        for (const DomainPoint& start : starts) {
            DomainPoint result = start;
            if (!Tracer->Corrector().CorrectToCurve(start, {}, CorrectionMode::Gradient, result)) continue;
            EXPECT_NEAR(std::hypot(result[0], result[1]), 1.0, order * kOnCurveShare * kPixel) << formula;
        }
        // Where the circle is near, the correction finds it.
        DomainPoint result{-0.99, 0.02};
        EXPECT_TRUE(Tracer->Corrector().CorrectToCurve({-0.99, 0.02}, {}, CorrectionMode::Gradient, result)) << formula;
    }
}

TEST_F(CorrectToCurveTest, AStartAlreadyWithinReachIsKept) {
    Prepare("x-0.5");
    const DomainPoint onCurve{0.5 + 0.5 * kOnCurveShare * kPixel, 0};
    DomainPoint result{7, 7};
    ASSERT_TRUE(Tracer->Corrector().CorrectToCurve(onCurve, {}, CorrectionMode::Gradient, result));
    EXPECT_EQ(result, onCurve);
}

TEST_F(CorrectToCurveTest, AFlatStartOffTheCurveFailsWithoutMoving) {
    // The gradient vanishes where F is 1: no curve point is there to be had.
    Prepare("1");
    DomainPoint result{0.25, 0.5};
    EXPECT_FALSE(Tracer->Corrector().CorrectToCurve({0.25, 0.5}, {}, CorrectionMode::Gradient, result));
    EXPECT_EQ(result, (DomainPoint{0.25, 0.5}));
}

TEST_F(CorrectToCurveTest, AChordAlongTheGradientFails) {
    // From (2, 0) across the chord from the origin the line x = 2 meets the
    // unit circle nowhere, and at its start the gradient runs along the
    // chord: that start is no curve point.
    Prepare("x^2+y^2-1");
    DomainPoint result{2, 0};
    EXPECT_FALSE(Tracer->Corrector().CorrectToCurve({2, 0}, {0, 0}, CorrectionMode::Chord, result));
    EXPECT_EQ(result, (DomainPoint{2, 0}));
}

TEST_F(CorrectToCurveTest, AStepThatUnderflowsEndsTheIteration) {
    // F's gradient overflows near x = 1.7: the Newton step becomes zero,
    // which once repeated itself for ever.
    Prepare("x^1300-y");
    DomainPoint result{1.7, 0.5};
    EXPECT_FALSE(Tracer->Corrector().CorrectToCurve({1.7, 0.5}, {1.7, 0.5}, CorrectionMode::Gradient, result));
}

TEST_F(CorrectToCurveTest, ANarrowedBracketPinsTheCurveOrShowsAPole) {
    const struct {
        const char* formula;
        bool curve;
    } cases[] = {
        {"x-0.3", true},
        {"(x-0.3)*exp(20x)", true},
        {"(x-0.3)^3", true},
        {"1/(x-0.3)", false},
        {"tan(x-0.3+pi/2)", false},
    };
    for (const auto& c : cases) {
        Prepare(c.formula);
        const DomainPoint a{0, 1};
        const DomainPoint b{1, 1};
        DomainPoint where{7, 7};
        const auto end = Tracer->Corrector().NarrowBracket(a, b, Evaluator->Value(a), Evaluator->Value(b), where);
        EXPECT_EQ(end == TBracketEnd::Curve, c.curve) << c.formula;
        // Either way the narrowed bracket is within the share of a pixel of
        // where F changes sign.
        EXPECT_NEAR(where[0], 0.3, kOnCurveShare * kPixel) << c.formula;
        EXPECT_EQ(where[1], 1) << c.formula;
    }
}

}  // namespace
}  // namespace vantorel::testing
