#include <filesystem>

#include "tests/viewer/DocumentWindowFixture.h"

namespace vantorel {
namespace {

struct CloseCase {
    const char* Name;
    bool Drawn;
    TModalResult Answer;
    TSaveAnswer Save;
    bool Closed;
};

class CloseQuestion : public DocumentWindowFixture, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, DecidesWhetherTheWindowCloses) {
    const CloseCase& c = GetParam();
    if (c.Drawn) Window->DrawIt->click();
    Desktop.AnswerConfirm(c.Answer);
    if (c.Save == TSaveAnswer::Named) Desktop.AnswerSave(Folder.File("copy.vtl"));
    if (c.Save == TSaveAnswer::Cancelled) Desktop.CancelSave();
    Window->ExecuteQuit();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ConfirmQuestions[0], "Save changes made to Vantorel before exiting?");
    EXPECT_EQ(Desktop.SaveQuestions.size(), c.Save == TSaveAnswer::NotAsked ? 0u : 1u);
    EXPECT_EQ(std::filesystem::exists(Folder.File("copy.vtl")), c.Save == TSaveAnswer::Named);
    EXPECT_EQ(Window->isVisible(), !c.Closed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQuestion,
    testing::Values(CloseCase{"YesSaves", true, TModalResult::Yes, TSaveAnswer::Named, true},
                    CloseCase{"YesThenSaveCancelled", true, TModalResult::Yes, TSaveAnswer::Cancelled, false},
                    CloseCase{"YesWithoutAValidDrawing", false, TModalResult::Yes, TSaveAnswer::NotAsked, false},
                    CloseCase{"No", false, TModalResult::No, TSaveAnswer::NotAsked, true},
                    CloseCase{"Cancel", true, TModalResult::Cancel, TSaveAnswer::NotAsked, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.Name); });

class Closing : public DocumentWindowFixture {};

TEST_F(Closing, AfterASaveAsksNothing) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->Save();
    Window->close();
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(Closing, QuestionNamesTheDocumentByItsCaption) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    Window->xMaxEdit->SetText("3");
    Window->EditingDone(*Window->xMaxEdit);
    Desktop.AnswerConfirm(TModalResult::Cancel);
    Window->close();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ConfirmQuestions[0], "Save changes made to curve before exiting?");
    EXPECT_TRUE(Window->isVisible());
}

}  // namespace
}  // namespace vantorel
