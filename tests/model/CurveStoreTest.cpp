#include <gtest/gtest.h>

#include "model/CurveStore.h"

namespace vantorel {
namespace {

class CurveStoreTest : public ::testing::Test {
protected:

    // A distinct domain point for wire w, point k.
    static DomainPoint PointOf(int w, int k) { return {-1.5 + 0.01 * k, 1.5 - 0.05 * w}; }

    // Records `lengths[w]` points for each wire w of formula `formula`.
    void Record(std::int32_t formula, const std::vector<int>& lengths) {
        Store.SetCurrentCurve(formula);
        for (int w = 0; w < static_cast<int>(lengths.size()); ++w)
            for (int k = 0; k < lengths[w]; ++k) Store.RecordNodeLine(PointOf(w, k), k == 0 ? 1 : 0);
    }

    // Every recorded point is there, in order, at its panel position.
    void ExpectRecorded(std::int32_t formula, const std::vector<int>& lengths) {
        const WireArray& curve = Store.Curve(formula);
        ASSERT_EQ(curve.Last, static_cast<std::int32_t>(lengths.size()) - 1);
        for (int w = 0; w < static_cast<int>(lengths.size()); ++w) {
            const Wire& wire = curve.Wires[w];
            ASSERT_EQ(wire.Last, lengths[w] - 1) << "wire " << w;
            for (int k = 0; k < lengths[w]; ++k)
                ASSERT_EQ(wire.Points[k], Domain.FromDomainToPanelF(PointOf(w, k)))
                    << "wire " << w << " point " << k;
        }
    }

    TDomainRecord Domain{{-2, -2}, {2, 2}};
    TCurveStore Store{Domain};
};

TEST_F(CurveStoreTest, StartsWithTwentyEmptyWiresOfTwoHundredPointsPerFormula) {
    for (std::int32_t formula = 1; formula <= kMaxFormulas; ++formula) {
        const WireArray& curve = Store.Curve(formula);
        EXPECT_EQ(curve.Last, -1);
        ASSERT_EQ(curve.Wires.size(), 20u);
        for (const Wire& wire : curve.Wires) {
            EXPECT_EQ(wire.Last, -1);
            EXPECT_EQ(wire.Points.size(), 200u);
        }
    }
}

TEST_F(CurveStoreTest, RecordsPanelPositionsIntoTheCurrentFormula) {
    Record(3, {4, 1, 2});
    ExpectRecorded(3, {4, 1, 2});
    EXPECT_EQ(Store.Curve(3).Wires[0].Points[0], (TFloatPoint{66, 66}));  // (-1.5, 1.5)
    for (std::int32_t other : {1, 2, 4}) EXPECT_EQ(Store.Curve(other).Last, -1);
}

TEST_F(CurveStoreTest, GrowsByTenWiresAndFiftyPointsAndLosesNothing) {
    std::vector<int> lengths(23, 3);
    lengths[0] = 251;  // past the first 200 points and past the first growth
    lengths[21] = 60;  // a grown wire starts without points
    Record(2, lengths);
    ExpectRecorded(2, lengths);

    const WireArray& curve = Store.Curve(2);
    EXPECT_EQ(curve.Wires.size(), 30u);
    for (std::size_t w = 23; w < 30; ++w) EXPECT_EQ(curve.Wires[w].Last, -1);
    EXPECT_EQ(curve.Wires[0].Points.size(), 300u);
    EXPECT_EQ(curve.Wires[1].Points.size(), 200u);
    EXPECT_EQ(curve.Wires[21].Points.size(), 100u);
    EXPECT_EQ(curve.Wires[22].Points.size(), 50u);
}

TEST_F(CurveStoreTest, EmptyingOneFormulaKeepsItsMemoryAndTheOthers) {
    Record(1, {5, 2});
    std::vector<int> grown(25, 2);
    grown[3] = 230;
    Record(2, grown);

    Store.InitializeCurves(false, 2);
    const WireArray& emptied = Store.Curve(2);
    EXPECT_EQ(emptied.Last, -1);
    EXPECT_EQ(emptied.Wires.size(), 30u);
    EXPECT_EQ(emptied.Wires[3].Points.size(), 250u);
    for (const Wire& wire : emptied.Wires) EXPECT_EQ(wire.Last, -1);
    ExpectRecorded(1, {5, 2});

    // Refilled in place: spare wires from the last time start empty again.
    Record(2, {3, 1});
    ExpectRecorded(2, {3, 1});
}

}  // namespace
}  // namespace vantorel
