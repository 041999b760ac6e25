#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/document/TemporaryFolder.h"
#include "tests/workspace/WorkspaceFixture.h"

namespace vantorel {
namespace {

using TVersions = std::array<std::uint64_t, kMaxFormulas>;

constexpr TColor32 kOrange = 0xFFFF8000u;

// Three formulas: the second uses its own t and the common p.
class WorkspaceLooks : public WorkspaceFixture {
protected:
    void SetUp() override {
        Type(kFormulaField, "x-y; x^2+y^2-p-t; x+y");
        ASSERT_TRUE(Workspace.Draw());
    }

    TVersions VersionsAfter(const std::function<void()>& action) {
        const TVersions before = Versions();
        action();
        TVersions changes{};
        for (std::size_t k = 0; k < changes.size(); ++k) changes[k] = Versions()[k] - before[k];
        return changes;
    }
};

TEST_F(WorkspaceLooks, AChosenColourIsAChangeOfTheDocumentAndNoTrace) {
    const TTemporaryFolder folder;
    Workspace.SaveAs(folder.File("saved.vtl"));
    ASSERT_FALSE(Workspace.Modified());
    const std::int32_t pictures = Listener.Pictures;
    EXPECT_EQ(VersionsAfter([&] { Workspace.SetColour(2, kOrange); }), (TVersions{0, 0, 0, 0}));
    EXPECT_EQ(Workspace.Looks()[1].Colour, kOrange);
    EXPECT_EQ(Workspace.Texts().Looks, Workspace.Looks());
    EXPECT_TRUE(Workspace.Modified());
    EXPECT_EQ(Listener.Looks, 1);
    EXPECT_GT(Listener.Pictures, pictures);
}

TEST_F(WorkspaceLooks, TheSameColourAgainChangesNothing) {
    Workspace.SetColour(3, kOrange);
    const std::int32_t told = Listener.Looks;
    Workspace.SetColour(3, kOrange);
    EXPECT_EQ(Listener.Looks, told);
    Workspace.Undo();
    EXPECT_FALSE(Workspace.Looks()[2].Colour.has_value());
    EXPECT_FALSE(Workspace.History().CanUndo());
}

struct HiddenCase {
    const char* Name;
    std::function<void(TWorkspace&)> Change;
    // Curve version changes of formulas 1..4 with formula 2 hidden.
    TVersions Traced;
};

class HiddenFormula : public WorkspaceLooks, public testing::WithParamInterface<HiddenCase> {};

// Whatever would trace it, a hidden formula is not traced; the others are
// traced as always.
TEST_P(HiddenFormula, IsNotTraced) {
    Workspace.SetShown(2, false);
    EXPECT_EQ(VersionsAfter([&] { GetParam().Change(Workspace); }), GetParam().Traced);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenFormula,
    testing::Values(HiddenCase{"Pan", [](TWorkspace& w) { w.StepView(TPanStep{10, 0}); }, {1, 0, 1, 0}},
                    HiddenCase{"CommonParameter", [](TWorkspace& w) { w.SetParameter({1, 1}, 0.25); }, {0, 0, 0, 0}},
                    HiddenCase{"OwnParameter", [](TWorkspace& w) { w.SetParameter({3, 1}, 0.25); }, {0, 0, 0, 0}},
                    HiddenCase{"Draw", [](TWorkspace& w) { w.Draw(); }, {1, 0, 1, 0}},
                    HiddenCase{"ShownAgain", [](TWorkspace& w) { w.SetShown(2, true); }, {0, 1, 0, 0}}),
    [](const testing::TestParamInfo<HiddenCase>& testCase) { return std::string(testCase.param.Name); });

// The meters of a hidden formula still set its values, which it is traced
// with once shown.
TEST_F(WorkspaceLooks, AHiddenFormulaKeepsTakingItsValues) {
    Workspace.SetShown(2, false);
    Workspace.SetParameter({3, 1}, 0.75);
    EXPECT_EQ(Workspace.Drawing().ParamValue().Value(3, 1), 0.75);
    EXPECT_TRUE(Listener.Fields.test(static_cast<std::size_t>(FieldOfParameter({3, 1}))));
    Workspace.SetShown(2, true);
    TWorkspace fresh;
    fresh.Type(kFormulaField, "x^2+y^2-p-t");
    fresh.SetParameter({2, 1}, 0.75);
    ASSERT_TRUE(fresh.Draw());
    EXPECT_EQ(Workspace.Drawing().Store().Curve(2).Last, fresh.Drawing().Store().Curve(1).Last);
}

TEST_F(WorkspaceLooks, HidingIsUndoneAndRedone) {
    Workspace.SetShown(2, false);
    EXPECT_EQ(VersionsAfter([&] { Workspace.Undo(); }), (TVersions{1, 1, 1, 0}));
    EXPECT_TRUE(Workspace.Looks()[1].Shown);
    EXPECT_EQ(Workspace.Texts().Looks, Workspace.Looks());
    Workspace.Redo();
    EXPECT_FALSE(Workspace.Looks()[1].Shown);
    EXPECT_EQ(Workspace.Texts().Looks, Workspace.Looks());
}

TEST_F(WorkspaceLooks, LooksAreSavedAndOpened) {
    TTemporaryFolder folder;
    Workspace.SetColour(1, kOrange);
    Workspace.SetShown(3, false);
    const std::string name = folder.File("looks.vtl");
    Workspace.SaveAs(name);
    TWorkspace other;
    ASSERT_TRUE(other.Open(name));
    EXPECT_EQ(other.Looks(), Workspace.Looks());
    EXPECT_FALSE(other.Modified());
    // A hidden formula is not traced by the Open either.
    EXPECT_EQ(other.CurveVersion(3), 0u);
    EXPECT_EQ(other.CurveVersion(1), 1u);
}

}  // namespace
}  // namespace vantorel
