#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

class CorrectToCurveTest : public ::testing::Test {
protected:
    void Prepare(const std::string& formula) {
        Evaluator = Compile(formula);
        Tracer->PlanTrace(*Evaluator, Sink.InRangeCallback(), kSquare.TraceStep, kSquare.MinCorner,
                          kSquare.MaxCorner, kDrawSeedCells, kDrawGridCells);
    }

    std::unique_ptr<TVantorelLine> Tracer = std::make_unique<TVantorelLine>();
    std::unique_ptr<TEvaluatorBytes_64> Evaluator;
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
        const bool success = Tracer->CorrectToCurve(c.start, c.reference, c.mode, result);
        EXPECT_EQ(success, c.success) << c.name;
        if (!c.success) {
            EXPECT_EQ(result, untouched) << c.name;
            continue;
        }
        // The first correction of a trace accepts abs(F), in the frame,
        // below the ceiling.
        EXPECT_LT(std::fabs(Evaluator->Value(result)) * Tracer->Plan().Frame.ValueScale, kToleranceCeiling) << c.name;
        EXPECT_NEAR(result[0], c.result[0], 1e-4) << c.name;
        EXPECT_NEAR(result[1], c.result[1], 1e-4) << c.name;
    }
}

TEST_F(CorrectToCurveTest, ASuccessfulCorrectionAdaptsTheTolerance) {
    Prepare("x-0.5");
    ASSERT_EQ(Tracer->CurrentTolerance(), kToleranceCeiling);
    const double scale = Tracer->Plan().Frame.ValueScale;
    DomainPoint result;
    ASSERT_TRUE(Tracer->CorrectToCurve({0.46, 0}, {}, CorrectionMode::Gradient, result));
    // A tenth of the mean abs(F) along the iterates, 0.002, is above the ceiling.
    EXPECT_EQ(Tracer->CurrentTolerance(), kToleranceCeiling);

    // Iterates closer to the curve bring it down to a tenth of their mean.
    const DomainPoint start{0.5 + 1e-13, 0};
    ASSERT_TRUE(Tracer->CorrectToCurve(start, {}, CorrectionMode::Gradient, result));
    const double mean = (std::fabs(Evaluator->Value(start)) + std::fabs(Evaluator->Value(result))) * scale / 2;
    EXPECT_EQ(Tracer->CurrentTolerance(), std::max(Tracer->Plan().ToleranceFloor, 0.1 * mean));
    EXPECT_LT(Tracer->CurrentTolerance(), kToleranceCeiling);

    // A start already on the curve, within the tolerance the last correction
    // left, leaves the tolerance alone.
    const double adapted = Tracer->CurrentTolerance();
    const DomainPoint onCurve{0.5 + 1e-15, 0};
    ASSERT_LT(std::fabs(Evaluator->Value(onCurve)) * scale, adapted);
    result = {7, 7};
    ASSERT_TRUE(Tracer->CorrectToCurve(onCurve, {}, CorrectionMode::Gradient, result));
    EXPECT_EQ(result, onCurve);
    EXPECT_EQ(Tracer->CurrentTolerance(), adapted);
}

TEST_F(CorrectToCurveTest, AFlatStartOffTheCurveFailsWithoutMoving) {
    // The gradient vanishes where F is 1: no curve point is there to be had.
    Prepare("1");
    DomainPoint result{0.25, 0.5};
    EXPECT_FALSE(Tracer->CorrectToCurve({0.25, 0.5}, {}, CorrectionMode::Gradient, result));
    EXPECT_EQ(result, (DomainPoint{0.25, 0.5}));
    EXPECT_EQ(Tracer->CurrentTolerance(), kToleranceCeiling);
}

TEST_F(CorrectToCurveTest, AChordAlongTheGradientFails) {
    // From (2, 0) across the chord from the origin the line x = 2 meets the
    // unit circle nowhere, and at its start the gradient runs along the
    // chord: that start is no curve point.
    Prepare("x^2+y^2-1");
    DomainPoint result{2, 0};
    EXPECT_FALSE(Tracer->CorrectToCurve({2, 0}, {0, 0}, CorrectionMode::Chord, result));
    EXPECT_EQ(result, (DomainPoint{2, 0}));
}

TEST_F(CorrectToCurveTest, AStepThatUnderflowsEndsTheIteration) {
    // F's gradient overflows near x = 1.7: the Newton step becomes zero,
    // which once repeated itself for ever.
    Prepare("x^1300-y");
    DomainPoint result{1.7, 0.5};
    EXPECT_FALSE(Tracer->CorrectToCurve({1.7, 0.5}, {1.7, 0.5}, CorrectionMode::Gradient, result));
}

TEST_F(CorrectToCurveTest, BisectionKeepsTheSignChange) {
    Prepare("x-0.3");
    DomainPoint point;
    // Values in the frame, where F is scaled by a power of two.
    const double scale = Tracer->Plan().Frame.ValueScale;
    const double value = Tracer->BisectAlongLine({0, 1}, {1, 0}, 1, -0.3 * scale, 0.7 * scale, point);
    EXPECT_LT(std::fabs(value), Tracer->CurrentTolerance());
    EXPECT_EQ(value, Evaluator->Value(point) * scale);
    EXPECT_NEAR(point[0], 0.3, 1e-9);
    EXPECT_EQ(point[1], 1);
}

TEST_F(CorrectToCurveTest, BisectionWithoutProgressRaisesTheTolerance) {
    // The sign of x jumps at 0: the first halving already meets a value it
    // had, so no halving can get closer.
    Prepare("x/abs(x)");
    DomainPoint point;
    const double scale = Tracer->Plan().Frame.ValueScale;
    const double value = Tracer->BisectAlongLine({-1, 0}, {1, 0}, 1.5, -scale, scale, point);
    EXPECT_EQ(point, (DomainPoint{-0.25, 0}));
    EXPECT_EQ(value, -scale);
    EXPECT_EQ(Tracer->CurrentTolerance(), 10 * scale);
}

}  // namespace
}  // namespace vantorel::testing
