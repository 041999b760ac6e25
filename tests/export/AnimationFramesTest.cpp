#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "export/AnimationStills.h"
#include "jit/FormulaSnapshot.h"

namespace vantorel {
namespace {

// The panel column where formula k's polylines lie, by their mean.
double MeanColumn(const TDrawing& drawing, std::int32_t k) {
    const WireArray& curve = drawing.Store().Curve(k);
    double sum = 0;
    std::int32_t count = 0;
    for (std::int32_t j = 0; j <= curve.Last; ++j)
        for (std::int32_t i = 0; i <= curve.Wires[j].Last; ++i) {
            sum += curve.Wires[j].Points[static_cast<std::size_t>(i)].X;
            ++count;
        }
    return count == 0 ? -1 : sum / count;
}

// A painter that checks what each frame is traced with and paints, as the
// frame's width, the column of the vertical line x = p, plus one.
TStillPainter LineColumnPainter() {
    return [](const TDrawing& drawing, double value) {
        EXPECT_EQ(drawing.ParamValue().Value(1, 1), value);
        // The line y = 0.5 uses no p: it is traced once and kept.
        EXPECT_GT(drawing.Store().Curve(2).Last, -1);
        return QImage(static_cast<int>(std::lround(MeanColumn(drawing, 1))) + 1, 1, QImage::Format_ARGB32);
    };
}

class AnimationFramesTest : public testing::Test {
protected:
    void SetUp() override { Drawing.Draw({-2, -2}, {2, 2}, "x-p; y-0.5"); }

    // The columns of the frames, in the order they were handed on.
    std::vector<int> Columns(const TSavedMotion& motion, std::int32_t threads) {
        std::vector<int> columns;
        ComposeStills(Drawing.State(), motion, LineColumnPainter, threads,
                      [&](const QImage& frame) { columns.push_back(frame.width() - 1); });
        return columns;
    }

    TDrawing Drawing;
};

// p from -1 to 1 in steps of 0.25 puts the line at column (p + 2) * 132.
TEST_F(AnimationFramesTest, FramesAreTracedAtTheirValuesAndHandedOnInOrder) {
    std::vector<int> expected;
    for (int n = 0; n < 9; ++n) expected.push_back(132 + 33 * n);
    for (const std::int32_t threads : {1, 4, 16})
        EXPECT_EQ(Columns({{1, 1}, -1, 1, 9, 1}, threads), expected) << threads << " threads";
}

// The workers' drawings share the formulas the drawing compiled: no worker
// compiles them again.
TEST_F(AnimationFramesTest, TheWorkersCompileNothingTheDrawingHasCompiled) {
    const std::int64_t before = SnapshotsCompiled();
    EXPECT_EQ(Columns({{1, 1}, -1, 1, 9, 1}, 4).size(), 9u);
    EXPECT_EQ(SnapshotsCompiled(), before);
}

// More frames than the threads make at once: they come in batches.
TEST_F(AnimationFramesTest, ManyFramesComeInOrder) {
    // p from -1.9 to 1.9 over 39 frames: columns 13.2 to 514.8 in steps of
    // 13.2, each frame its own column, so that any frame out of order shows.
    std::vector<int> expected;
    for (int n = 1; n <= 39; ++n) expected.push_back(static_cast<int>(std::lround(13.2 * n)));
    EXPECT_EQ(Columns({{1, 1}, -1.9, 1.9, 39, 1}, 3), expected);
}

TEST_F(AnimationFramesTest, TheDrawingItselfIsOnlyRead) {
    const TDrawingState before = Drawing.State();
    Columns({{1, 1}, -1, 1, 5, 1}, 4);
    EXPECT_EQ(Drawing.ParamValue().Value(1, 1), 0);
    EXPECT_EQ(Drawing.State(), before);
    EXPECT_NEAR(MeanColumn(Drawing, 1), 264, 0.5);
}

TEST_F(AnimationFramesTest, ADrawingWithoutCurvesHasNoFrames) {
    TDrawing undrawn;
    bool painted = false;
    const TStillPainterMaker makePainter = [&] {
        painted = true;
        return LineColumnPainter();
    };
    try {
        ComposeStills(undrawn.State(), {{1, 1}, 0, 1, 3, 1}, makePainter, 2, [](const QImage&) {});
        ADD_FAILURE() << "frames were made";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "There are no curves to animate: draw them first");
    }
    EXPECT_FALSE(painted);
}

}  // namespace
}  // namespace vantorel
