#include <gtest/gtest.h>

#include "support/TraceHelpers.h"
#include "model/FormulaRelation.h"
#include "model/FormulaSet.h"
#include "model/PieceMessages.h"

namespace vantorel::testing {
namespace {

TEST(ReadRelation, AnEquationKeepsTheTextItAlwaysHad) {
    const struct {
        const char* piece;
        const char* boundary;
    } cases[] = {
        {"x^2+y^2=1", "x^2+y^2-(1)"}, {"y=sin(x)", "y-(sin(x))"}, {"x y", "x y"}, {" y = x + 1 ", " y -( x + 1 )"},
    };
    for (const auto& c : cases) {
        const TFormulaPiece read = ReadRelation(c.piece);
        EXPECT_EQ(read.Boundary, c.boundary) << c.piece;
        EXPECT_FALSE(read.Relation.IsRegion()) << c.piece;
        EXPECT_EQ(read.Relation.Text(), "=") << c.piece;
    }
}

TEST(ReadRelation, AnInequalityIsARegionBoundedByTheDifferenceOfItsSides) {
    const struct {
        const char* piece;
        const char* boundary;
        const char* relation;
        TInsideSide inside;
        bool strict;
    } cases[] = {
        {"x^2+y^2<1", "x^2+y^2-(1)", "<", TInsideSide::Below, true},
        {"x^2+y^2 <= 1", "x^2+y^2 -( 1)", "<=", TInsideSide::Below, false},
        {"y>sin(x)", "y-(sin(x))", ">", TInsideSide::Above, true},
        {"y>=x", "y-(x)", ">=", TInsideSide::Above, false},
        {"y\xE2\x89\xA4x", "y-(x)", "<=", TInsideSide::Below, false},
        {"y\xE2\x89\xA5x", "y-(x)", ">=", TInsideSide::Above, false},
    };
    for (const auto& c : cases) {
        const TFormulaPiece read = ReadRelation(c.piece);
        EXPECT_EQ(read.Boundary, c.boundary) << c.piece;
        EXPECT_EQ(read.Relation.Text(), c.relation) << c.piece;
        EXPECT_EQ(read.Relation.Inside(), c.inside) << c.piece;
        EXPECT_EQ(read.Relation.Strict(0), c.strict) << c.piece;
        EXPECT_FALSE(read.Sides) << c.piece;
    }
}

TEST(ReadRelation, TwoInequalitiesThatPointTheSameWayAreABand) {
    const struct {
        const char* piece;
        const char* boundary;
        const char* relation;
        TInsideSide inside;
        bool edgesApart;
    } cases[] = {
        {"1<x^2+y^2<4", "max((1)-(x^2+y^2),(x^2+y^2)-(4))", "<<", TInsideSide::Below, false},
        {"4>x>1", "min((4)-(x),(x)-(1))", ">>", TInsideSide::Above, false},
        {"0<=y<x", "max((0)-(y),(y)-(x))", "<=<", TInsideSide::Below, true},
        {"0\xE2\x89\xA5y\xE2\x89\xA5-1", "min((0)-(y),(y)-(-1))", ">=>=", TInsideSide::Above, false},
    };
    for (const auto& c : cases) {
        const TFormulaPiece read = ReadRelation(c.piece);
        EXPECT_EQ(read.Boundary, c.boundary) << c.piece;
        EXPECT_EQ(read.Relation.Text(), c.relation) << c.piece;
        EXPECT_TRUE(read.Relation.IsBand()) << c.piece;
        EXPECT_EQ(read.Relation.Inside(), c.inside) << c.piece;
        EXPECT_EQ(read.Sides.has_value(), c.edgesApart) << c.piece;
    }
}

TEST(ReadRelation, RefusesRelationsThatMeanNothing) {
    const struct {
        const char* piece;
        const char* message;
    } cases[] = {
        {"x=y=1", kSeveralEquals},
        {"x==y", kSeveralEquals},
        {"x=y<1", kEqualsWithInequality},
        {"x=<y", kEqualsWithInequality},
        {"0<x<y<1", kSeveralInequalities},
        {"0<x>1", kBandPointsBothWays},
        {"0>=x<=1", kBandPointsBothWays},
        {"<1", kEmptyRelationSide},
        {"x> ", kEmptyRelationSide},
        {"0<<x", kEmptyRelationSide},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf([&] { ReadRelation(c.piece); }), c.message) << c.piece;
}

TEST(GetFunctions, ARegionsEvaluatorIsItsBoundaryAndItsRelationIsKept) {
    TFormulaSet formulas;
    EXPECT_EQ(formulas.GetFunctions("x^2+y^2<1;1<x<2;y=x;x<y<z"),
              (std::vector<TPieceFault>{{4, "Formula 4 (x<y<z): You mispelled a function or variable"}}));
    ASSERT_EQ(formulas.FunctionCount, 4);
    EXPECT_FALSE(formulas.Accepted(4));
    EXPECT_EQ(formulas.Relation(1).Text(), "<");
    EXPECT_EQ(formulas.Evaluator(1).Value({0.5, 0}), -0.75);
    // The band 1 < x < 2 is negative inside, zero at both edges, positive out.
    EXPECT_EQ(formulas.Evaluator(2).Value({1.5, 0}), -0.5);
    EXPECT_EQ(formulas.Evaluator(2).Value({1, 0}), 0);
    EXPECT_EQ(formulas.Evaluator(2).Value({2, 0}), 0);
    EXPECT_EQ(formulas.Evaluator(2).Value({3, 0}), 1);
    EXPECT_EQ(formulas.Relation(3).Text(), "=");
    EXPECT_EQ(formulas.FunctionText[2], "1<x<2");
}

TEST(GetFunctions, ABandWithEdgesDrawnDifferentlyTellsItsEdgesApart) {
    TFormulaSet formulas;
    formulas.GetFunctions("t<=x<t+1");
    ASSERT_EQ(formulas.FunctionCount, 1);
    const double values[] = {0, 0, 0, 0, 2};
    formulas.SetParameters(1, values);
    EXPECT_TRUE(formulas.OnFirstEdge(1, {2, 0}));
    EXPECT_FALSE(formulas.OnFirstEdge(1, {3, 0}));
    EXPECT_EQ(formulas.Evaluator(1).Value({3, 0}), 0);
}

}  // namespace
}  // namespace vantorel::testing
