#include <gtest/gtest.h>

#include "export/PageInput.h"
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
    EXPECT_EQ(FieldValue(input.ParamCaptions[Parameter::P]), workspace.Drawing().ParamValue.Value(1, 1));
    EXPECT_EQ(input.ParamCaptions[Parameter::Q], "pi/3");
    EXPECT_EQ(input.DomainCaptions[0], "-2");
}

}  // namespace
}  // namespace vantorel
