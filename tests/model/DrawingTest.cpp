#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "model/DrawMessages.h"
#include "model/Drawing.h"
#include "model/FormulaPieces.h"
#include "model/PieceMessages.h"
#include "jit/FormulaSnapshot.h"

namespace vantorel::testing {
namespace {

// Every stored point of formula k, in panel coordinates.
std::vector<TFloatPoint> StoredPoints(const TDrawing& drawing, std::int32_t k) {
    std::vector<TFloatPoint> points;
    const WireArray& curve = drawing.Store.Curve(k);
    for (std::int32_t w = 0; w <= curve.Last; ++w)
        for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n) points.push_back(curve.Wires[w].Points[n]);
    return points;
}

TEST(Draw, AnEmptyDomainFailsWithItsAxisMessageAfterTakingTheCorners) {
    const struct {
        DomainPoint minCorner, maxCorner;
        const char* message;
    } cases[] = {
        {{1, -2}, {1, 2}, kEmptyXRange},     {{2, -2}, {1, 2}, kEmptyXRange},
        {{-2, 0.5}, {2, 0.5}, kEmptyYRange}, {{-2, 3}, {2, -3}, kEmptyYRange},
        {{5, 5}, {1, 1}, kEmptyXRange},      {{std::nan(""), -2}, {2, 2}, kEmptyXRange},
    };
    for (const auto& c : cases) {
        auto drawing = std::make_unique<TDrawing>();
        EXPECT_EQ(MessageOf([&] { drawing->Draw(c.minCorner, c.maxCorner, "x"); }), c.message);
        EXPECT_EQ(drawing->Formulas.FunctionCount, -1);
        EXPECT_EQ(drawing->Domain.MaxCorner, c.maxCorner);
    }
}

TEST(Draw, ADomainTooSmallOrTooLargeIsRefusedNamingItsAxis) {
    const double infinity = INFINITY;
    const struct {
        DomainPoint minCorner, maxCorner;
        const char* message;
    } cases[] = {
        {{-1e-320, -1}, {1e-320, 1}, kXRangeTooSmall},
        {{-1, -1e-320}, {1, 1e-320}, kYRangeTooSmall},
        {{-1e308, -1}, {1e308, 1}, kXRangeTooLarge},
        {{-1, -2}, {1, infinity}, kYRangeTooLarge},
        {{-infinity, -2}, {1, 2}, kXRangeTooLarge},
    };
    for (const auto& c : cases) {
        auto drawing = std::make_unique<TDrawing>();
        EXPECT_EQ(MessageOf([&] { drawing->Draw(c.minCorner, c.maxCorner, "y-x^2"); }), c.message);
        EXPECT_EQ(drawing->Formulas.FunctionCount, -1);
    }
    // Small and large, but drawable.
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_EQ(MessageOf([&] { drawing->Draw({-1e-300, -1e300}, {1e-300, 1e300}, "y-x"); }), "");
}

TEST(Draw, WithoutAGoodFormulaFails) {
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_EQ(MessageOf([&] { drawing->Draw({-2, -2}, {2, 2}, " \n"); }), kNoGoodFunctions);
    EXPECT_EQ(MessageOf([&] { drawing->Draw({-2, -2}, {2, 2}, "x+;;"); }),
              "No good functions entered: Formula 1 (x+): There is a sintax fault in the formula.");
    EXPECT_EQ(drawing->FormulaFaults,
              (std::vector<TPieceFault>{{1, "Formula 1 (x+): There is a sintax fault in the formula."},
                                        {2, "Formula 2 (): Some field may be empty"}}));
    EXPECT_EQ(drawing->AcceptedCount(), 0);
}

TEST(Draw, RefusesAFormulaTextBeyondItsLimitBeforeParsingIt) {
    auto drawing = std::make_unique<TDrawing>();
    std::string text;
    while (text.size() <= kMaxFormulaText) text += "x+";
    text += "y";
    EXPECT_EQ(MessageOf([&] { drawing->Draw({-2, -2}, {2, 2}, text); }), kFormulaTextTooLong);
    EXPECT_EQ(drawing->Formulas.FunctionCount, -1);
    drawing->Draw({-2, -2}, {2, 2}, std::string(kMaxFormulaText - 1, ' ') + "x");
    EXPECT_EQ(drawing->Formulas.FunctionCount, 1);
}

TEST(Draw, CurvesAreValidFromAGoodDrawToAFailedOne) {
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_FALSE(drawing->CurvesValid);
    // A domain that is refused, then a formula text that is.
    const struct {
        DomainPoint minCorner;
        const char* text;
    } failures[] = {{{2, -2}, "x"}, {{-2, -2}, "x+"}};
    for (const auto& failure : failures) {
        drawing->Draw({-2, -2}, {2, 2}, "x");
        EXPECT_TRUE(drawing->CurvesValid);
        EXPECT_NE(MessageOf([&] { drawing->Draw(failure.minCorner, {2, 2}, failure.text); }), "");
        EXPECT_FALSE(drawing->CurvesValid);
    }
}

TEST(Draw, TracesACircleIntoThePanel) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw({-2, -2}, {2, 2}, "  x^2+y^2-1;\n");
    EXPECT_EQ(drawing->Formulas.FunctionText[0], "x^2+y^2-1;");
    EXPECT_EQ(drawing->Domain.AxesPixel, (TPoint{264, 264}));
    EXPECT_EQ(drawing->Store.CurrentCurve, 1);

    // The first polyline goes round the circle.
    const Wire& round = drawing->Store.Curve(1).Wires[0];
    ASSERT_GT(round.Last, 500);
    for (const TFloatPoint& point : StoredPoints(*drawing, 1))
        EXPECT_NEAR(std::hypot(point.X - 264.0, point.Y - 264.0), 132, 0.01);
    int quarters[2][2] = {};
    for (std::int32_t n = 0; n <= round.Last; ++n)
        quarters[round.Points[n].X > 264][round.Points[n].Y > 264] += 1;
    for (const auto& half : quarters)
        for (const int count : half) EXPECT_GT(count, 100);
}

TEST(Draw, EachFormulaGetsTheSharedParametersAndItsOwn) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->ParamValue.Value(1, 1) = 0.5;   // p
    drawing->ParamValue.Value(3, 1) = -1;    // t of formula 2
    drawing->ParamValue.Value(4, 1) = 1.25;  // t of formula 3
    drawing->ParamValue.Value(5, 3) = 0.75;  // v of formula 4
    // The rejected second piece keeps its place: the third formula has the
    // t of the third, not of the second.
    drawing->Draw({-2, -2}, {2, 2}, "x-p;y+;x-t;y-v");
    ASSERT_EQ(drawing->Formulas.FunctionCount, 4);
    EXPECT_FALSE(drawing->Formulas.Accepted(2));
    const struct {
        std::int32_t formula;
        bool vertical;
        double pixel;
    } cases[] = {{1, true, 330}, {3, true, 429}, {4, false, 165}};
    for (const auto& c : cases) {
        const std::vector<TFloatPoint> points = StoredPoints(*drawing, c.formula);
        ASSERT_GT(points.size(), 300u) << "formula " << c.formula;
        for (const TFloatPoint& point : points)
            EXPECT_NEAR(c.vertical ? point.X : point.Y, c.pixel, 1e-3) << "formula " << c.formula;
    }
}

TEST(Draw, StoresEveryPointTheTracerFinds) {
    // More than 200 points in a polyline and more than 20 polylines, the
    // lines where 20x is a multiple of pi.
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw({-2, -2}, {2, 2}, "x^2+y^2-1;sin(20x)");
    for (std::int32_t k = 1; k <= 2; ++k) {
        const std::vector<Polyline> traced = TraceAsDrawn(drawing->Formulas.FunctionText[k], drawing->Domain);
        const WireArray& curve = drawing->Store.Curve(k);
        ASSERT_EQ(curve.Last + 1, static_cast<std::int32_t>(traced.size()));
        for (std::size_t w = 0; w < traced.size(); ++w) {
            ASSERT_EQ(curve.Wires[w].Last + 1, static_cast<std::int32_t>(traced[w].size()));
            for (std::size_t n = 0; n < traced[w].size(); ++n)
                ASSERT_EQ(curve.Wires[w].Points[n], drawing->Domain.FromDomainToPanelF(traced[w][n]));
        }
    }
    EXPECT_GT(drawing->Store.Curve(1).Wires[0].Last, 200);
    EXPECT_GT(drawing->Store.Curve(2).Last, 20);
}

TEST(Draw, ADrawLikeTheLastReusesTheStoresMemory) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw({-2, -2}, {2, 2}, "x^2+y^2-1;0");
    const TFloatPoint* longest = drawing->Store.Curve(1).Wires[0].Points.data();
    const Wire* wires = drawing->Store.Curve(2).Wires.data();
    drawing->Draw({-2, -2}, {2, 2}, "x^2+y^2-1;0");
    EXPECT_EQ(drawing->Store.Curve(1).Wires[0].Points.data(), longest);
    EXPECT_EQ(drawing->Store.Curve(2).Wires.data(), wires);
}

TEST(Draw, OnlyFormulasMarkedForRetracingAreTracedAgain) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw({-2, -2}, {2, 2}, "x-t;y-t");
    const std::vector<TFloatPoint> first = StoredPoints(*drawing, 1);

    drawing->ParamValue.Value(2, 1) = 1;  // t of formula 1
    drawing->ParamValue.Value(3, 1) = 1;  // t of formula 2
    for (std::int32_t k = 1; k <= 2; ++k)
        drawing->Formulas.Evaluator(k).SetParameters(drawing->ParamValue.ForFormula(k));
    drawing->Retrace = {false, true, false, false};
    drawing->ComputeCurves();

    EXPECT_EQ(StoredPoints(*drawing, 1), first);
    for (const TFloatPoint& point : StoredPoints(*drawing, 2)) EXPECT_NEAR(point.Y, 132, 1e-3);
    EXPECT_EQ(drawing->Store.CurrentCurve, 2);
}

// Reading the formulas compiles none; their first trace compiles each once,
// whatever the threads that trace it, and another drawing of the same text
// shares what was compiled.
TEST(Draw, EachFormulaIsCompiledOnceByItsFirstTrace) {
    const std::string text = "x^2+y^2-1.0625; x y-0.1875; sin(3x)-y; x^3-y^2+0.3125<0";
    const std::int64_t before = SnapshotsCompiled();
    auto drawing = std::make_unique<TDrawing>();
    drawing->Threads = 4;
    drawing->Prepare({-2, -2}, {2, 2}, text);
    EXPECT_EQ(SnapshotsCompiled(), before);
    drawing->ComputeCurves();
    EXPECT_EQ(SnapshotsCompiled() - before, 4);
    for (std::int32_t k = 1; k <= 4; ++k) EXPECT_GE(drawing->Store.Curve(k).Last, 0) << k;

    drawing->Draw({-2, -2}, {2, 2}, text);
    auto again = std::make_unique<TDrawing>();
    again->Threads = 3;
    again->Draw({-1, -1}, {1, 1}, text);
    EXPECT_EQ(SnapshotsCompiled() - before, 4);
    EXPECT_EQ(again->Formulas.Evaluator(1).Snapshot, drawing->Formulas.Evaluator(1).Snapshot);
    EXPECT_NE(&again->Formulas.Evaluator(1), &drawing->Formulas.Evaluator(1));
}

// The text as typed: only the formulas that changed are marked, on the
// domain drawn, and a rejected piece keeps the formula its place had.
TEST(TakeFormulaText, MarksTheChangedFormulasAndKeepsARejectedPiecesFormula) {
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_FALSE(drawing->TakeFormulaText("x"));
    EXPECT_EQ(drawing->Formulas.FunctionCount, -1);

    drawing->Draw({-2, -2}, {2, 2}, "x^2+y^2=1; y=x");
    drawing->Retrace = {};
    EXPECT_TRUE(drawing->TakeFormulaText("x^2+y^2=1; y=x+1; x=1"));
    EXPECT_EQ(drawing->Retrace, (std::array<bool, kMaxFormulas>{false, true, true, false}));
    EXPECT_TRUE(drawing->FormulaFaults.empty());
    drawing->ComputeCurves();

    drawing->Retrace = {};
    EXPECT_FALSE(drawing->TakeFormulaText("x^2+y^2=1; y=x+1; x=1+"));
    EXPECT_EQ(drawing->Retrace, (std::array<bool, kMaxFormulas>{}));
    EXPECT_TRUE(drawing->Formulas.Kept(3));
    ASSERT_EQ(drawing->FormulaFaults.size(), 1u);
    EXPECT_EQ(drawing->FormulaFaults[0].Number, 3);
    for (const TFloatPoint& point : StoredPoints(*drawing, 3)) EXPECT_NEAR(point.X, 396, 1e-3);
    // The same text again changes nothing; one beyond the limit is refused as it is.
    EXPECT_FALSE(drawing->TakeFormulaText("x^2+y^2=1; y=x+1; x=1+"));
    EXPECT_NE(MessageOf([&] { drawing->TakeFormulaText(std::string(kMaxFormulaText + 1, 'x')); }), "");
    EXPECT_EQ(drawing->FormulaText, "x^2+y^2=1; y=x+1; x=1+");
    EXPECT_EQ(drawing->Domain.MaxCorner, (DomainPoint{2, 2}));
}

}  // namespace
}  // namespace vantorel::testing
