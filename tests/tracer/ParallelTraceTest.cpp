#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "support/TraceHelpers.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

// Every point of every formula, polyline breaks included, as the store holds them.
std::vector<std::vector<TFloatPoint>> StoredCurves(const TDrawing& drawing) {
    std::vector<std::vector<TFloatPoint>> curves;
    for (std::int32_t k = 1; k <= drawing.Formulas().FunctionCount(); ++k) {
        const WireArray& curve = drawing.Store().Curve(k);
        for (std::int32_t w = 0; w <= curve.Last; ++w) {
            const Wire& wire = curve.Wires[w];
            curves.emplace_back(wire.Points.begin(), wire.Points.begin() + (wire.Last + 1));
        }
        curves.emplace_back();
    }
    return curves;
}

std::vector<std::vector<TFloatPoint>> CurvesOnThreads(const std::string& formulas, std::int32_t threads) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->SetThreads(threads);
    for (std::int32_t i = 1; i <= 4; ++i) drawing->TakeParameter({1, i}, 0.1 * i + 0.2);
    for (std::int32_t g = 2; g <= 5; ++g)
        for (std::int32_t i = 1; i <= 3; ++i) drawing->TakeParameter({g, i}, 0.3 + 0.1 * i);
    drawing->Draw({-2, -2}, {2, 2}, formulas);
    return StoredCurves(*drawing);
}

class ParallelTrace : public ::testing::TestWithParam<const char*> {};

// Each formula is split into the same tiles whatever the threads, each tile
// is traced from scratch, and the tiles' polylines are joined in a fixed
// order: the points and their order do not depend on how many threads share
// the work, for several formulas or one.
TEST_P(ParallelTrace, GivesTheSerialPolylinesBitForBit) {
    const auto serial = CurvesOnThreads(GetParam(), 1);
    ASSERT_GT(serial.size(), 4u);
    for (const std::int32_t threads : {2, 3, 4, 8}) EXPECT_EQ(CurvesOnThreads(GetParam(), threads), serial) << threads;
}

INSTANTIATE_TEST_SUITE_P(
    FormulaSets, ParallelTrace,
    ::testing::Values("(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2;"
                      " x^2-y^2-sx+ry; r cos(x+y)- sin(2 t x); q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4",
                      "sin(40x)sin(40y)-0.5; sqrt(1-x^2)-y; 1/x-y; x^3-y^2",
                      "sin(10(x^2+y^2))-t; y-0.4sin(30x)-0.2sin(45y)",
                      "sin(5(x^2+y^2))-cos(25x*y)"));

// The threads beyond the first trace copies of each formula: a Draw of a new
// text must leave none of them on the old one, a Draw of the same text may
// keep them.
TEST(ParallelTrace, EveryThreadTracesTheFormulasOfTheLastDraw) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->SetThreads(4);
    for (const char* text : {"x-0.5; y-0.5", "x-0.5; y-0.5", "x+0.5; y+0.5", "x+0.5"}) {
        drawing->Draw({-2, -2}, {2, 2}, text);
        const bool plus = std::string(text).find('+') != std::string::npos;
        // x = -+0.5 is pixel column 264 -+ 66, y = -+0.5 pixel row 264 +- 66.
        for (std::int32_t k = 1; k <= drawing->Formulas().FunctionCount(); ++k) {
            const WireArray& curve = drawing->Store().Curve(k);
            ASSERT_GE(curve.Last, 0) << text;
            for (std::int32_t w = 0; w <= curve.Last; ++w)
                for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n) {
                    const TFloatPoint& point = curve.Wires[w].Points[n];
                    EXPECT_NEAR(k == 1 ? point.X : 528 - point.Y, plus ? 198 : 330, 1e-3) << text << " formula " << k;
                }
        }
    }
}

TEST(CancelledDraw, TracesNothingMoreAndSaysSo) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw({-2, -2}, {2, 2}, "x^2+y^2-1; x-y");
    const auto whole = StoredCurves(*drawing);

    const std::atomic<bool> cancel{true};
    drawing->Mark({true, false, false, false});
    EXPECT_FALSE(drawing->ComputeCurves(&cancel));
    EXPECT_EQ(drawing->Store().Curve(1).Last, -1);
    // A formula that was not to be retraced keeps its polylines.
    const auto after = StoredCurves(*drawing);
    EXPECT_EQ(std::vector(after.end() - 2, after.end()), std::vector(whole.end() - 2, whole.end()));

    const std::atomic<bool> notCancelled{false};
    drawing->Mark({true, true, false, false});
    EXPECT_TRUE(drawing->ComputeCurves(&notCancelled));
    EXPECT_EQ(StoredCurves(*drawing), whole);
}

// The window's range test that also cancels the trace once its output holds
// a number of points: the tracer tests the range at every step.
class CancellingRange {
public:
    CancellingRange(const TDomainRecord& domain, const TTilePolylines& output, std::size_t limit)
        : Domain(domain), Output(output), Limit(limit) {}

    bool InRange(double& margin, const DomainPoint& point) {
        if (Output.Points.size() >= Limit) Cancel = true;
        return Domain.InRange2DLine(margin, point);
    }

    std::atomic<bool> Cancel{false};
    const TDomainRecord& Domain;
    const TTilePolylines& Output;
    const std::size_t Limit;
};

// The tracer looks at the request between steps, so a trace cancelled in the
// middle of a walk ends within a step or two of it.
TEST(CancelledTrace, EndsWithinAStepOfTheRequest) {
    const TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    const auto evaluator = Compile("sin(40x)sin(40y)-0.5");
    auto tracer = std::make_unique<TVantorelLine>();
    TTilePolylines output;
    CancellingRange range(domain, output, 100);
    tracer->SetCancelRequest(&range.Cancel);
    const auto formula = CurveFormulaOf(*evaluator);
    tracer->PlanTrace(*formula, InRangeMethod::Bind<&CancellingRange::InRange>(range), domain.TraceStep(),
                      domain.MinCorner(), domain.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
    tracer->TraceTile({{0, 0}, {kDrawSeedCells, kDrawSeedCells}}, output);
    EXPECT_GE(output.Points.size(), 100u);
    EXPECT_LE(output.Points.size(), 103u);
}

}  // namespace
}  // namespace vantorel::testing
