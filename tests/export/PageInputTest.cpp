#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "export/PageInput.h"
#include "model/ViewBoundText.h"
#include "model/FieldValue.h"
#include "workspace/Workspace.h"

namespace vantorel {
namespace {

// A page lists a parameter set by a meter with the text that reads back as
// its exact value, as the document saves it; a typed one as typed.
TEST(PageInput, ListsTheExactValueOfAParameterNotTyped) {
    TWorkspace workspace;
    ASSERT_TRUE(workspace.Draw());
    workspace.SetParameter({1, 1}, 0.123456789);
    workspace.Type(FieldOfParameter({1, 2}), "pi/3");
    workspace.TakeField(FieldOfParameter({1, 2}));
    ASSERT_EQ(workspace.Text(FieldOfParameter({1, 1})), "0.12345");

    const TPageInput input = PageInputOf(workspace.Drawing(), workspace.Document());
    EXPECT_EQ(input.ParamCaptions[Parameter::P], "0.123456789");
    EXPECT_EQ(FieldValue(input.ParamCaptions[Parameter::P]), workspace.Drawing().ParamValue().Value(1, 1));
    EXPECT_EQ(input.ParamCaptions[Parameter::Q], "pi/3");
    EXPECT_EQ(input.DomainCaptions[0], "-2");
}

// After a pan the fields hold every digit of the bounds; the page prints
// just enough of them to tell the view from one a pixel beside it.
TEST(PageInput, PrintsTheDomainWithTheDigitsTheViewNeeds) {
    TWorkspace workspace;
    ASSERT_TRUE(workspace.Draw());
    // Seven pixels of 1/132: -2.0530303... < x < 1.9469696...
    ASSERT_TRUE(workspace.StepView(TPanStep{7, 0}));
    ASSERT_GT(workspace.Text(kFirstDomainField).size(), 15u);
    const TPageInput input = PageInputOf(workspace.Drawing(), workspace.Document());
    EXPECT_EQ(input.DomainCaptions, (std::array<std::string, 4>{"-2.05", "1.95", "-2", "2"}));
    // Half a pixel is 1/264: -2.05 is within it, -2.1 is not.
    const double bound = workspace.Drawing().Domain().MinCorner()[0];
    EXPECT_LE(std::fabs(-2.05 - bound), 1.0 / 264);
    EXPECT_GT(std::fabs(-2.1 - bound), 1.0 / 264);
}

// A text typed is printed as typed; a bound as the view wrote it, with the
// digits a pixel needs.
TEST(ViewBoundText, ShortensOnlyWhatTheViewWrote) {
    EXPECT_EQ(ViewBoundText("-pi/2", -1.5707963267948966, 0.001), "-pi/2");
    EXPECT_EQ(ViewBoundText("2.0", 2.0, 0.01), "2.0");
    EXPECT_EQ(ViewBoundText("0.3333333333333333", 1.0 / 3, 1e-6), "0.333333");
    EXPECT_EQ(ViewBoundText("12345.678901234567", 12345.678901234567, 10), "1.235e+04");
}

}  // namespace
}  // namespace vantorel
