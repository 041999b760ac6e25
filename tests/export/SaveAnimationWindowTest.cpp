#include <gtest/gtest.h>

#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "tests/export/ReadAnimation.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

const std::vector<std::string> kParameterNames{"p",  "q",  "r",  "s",  "t1", "u1", "v1", "t2",
                                               "u2", "v2", "t3", "u3", "v3", "t4", "u4", "v4"};

class SaveAnimationWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(Animations.isValid());
        // A circle and a line through its centre that p turns.
        Draw("x^2+y^2-1; y-p x");
        Unmodify();
    }

    std::string File(const char* name) const { return QDir(Animations.path()).filePath(name).toStdString(); }
    QStringList Entries() const {
        return QDir(Animations.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    void ChooseSaveAnimation() {
        for (QAction* item : Window->menuBar()->actions().front()->menu()->actions())
            if (item->text() == "Save A&nimation...") {
                item->trigger();
                // The file is written off the window's thread.
                Window->AnimationSaving.Wait();
                return;
            }
        FAIL() << "no menu item \"Save Animation...\"";
    }

    // The fields the dialog opened on, but for the spans it offers.
    TAnimationFields Opened(std::size_t question) const {
        TAnimationFields fields = Desktop.AnimationQuestions[question].second;
        fields.Spans.clear();
        return fields;
    }

    // p turns the line from -1 to 1 over four frames.
    static void TurnTheLine(TAnimationFields& fields) { fields = {0, "-1", "1", "4", "2", fields.Panel}; }

    // Apart from the fixture's folder, which holds the saved document.
    QTemporaryDir Animations;
};

// Without a range, p from 0 to 2pi; else the first parameter with one, over
// it; but first of all the parameter playing.
TEST_F(SaveAnimationWindowTest, TheDialogOpensOnTheFirstRangedParameter) {
    Desktop.CancelAnimation();
    ChooseSaveAnimation();
    ASSERT_TRUE(Window->Workspace.SetRange({2, 2}, TRangeTexts{"-1", "pi", ""}));
    ASSERT_TRUE(Window->Workspace.SetRange({3, 1}, TRangeTexts{"0", "1", ""}));
    Desktop.CancelAnimation();
    ChooseSaveAnimation();
    ASSERT_EQ(Desktop.AnimationQuestions.size(), 2U);
    EXPECT_EQ(Desktop.AnimationQuestions[0].first, kParameterNames);
    EXPECT_EQ(Opened(0), (TAnimationFields{0, "0", "2pi", "48", "4", false}));
    // u1 is the sixth in the list.
    EXPECT_EQ(Opened(1), (TAnimationFields{5, "-1", "pi", "48", "4", false}));
    // Every parameter's range is offered for when it is chosen: t2 is the eighth.
    const std::vector<TAnimationSpan>& spans = Desktop.AnimationQuestions[1].second.Spans;
    ASSERT_EQ(spans.size(), kParameterNames.size());
    EXPECT_EQ(spans[0], (TAnimationSpan{"0", "2pi"}));
    EXPECT_EQ(spans[5], (TAnimationSpan{"-1", "pi"}));
    EXPECT_EQ(spans[7], (TAnimationSpan{"0", "1"}));

    // A playing parameter comes first, over its range or 0 to 2pi.
    Window->TogglePlay({1, 2});
    Desktop.CancelAnimation();
    ChooseSaveAnimation();
    Window->TogglePlay({1, 2});
    ASSERT_EQ(Desktop.AnimationQuestions.size(), 3U);
    EXPECT_EQ(Opened(2), (TAnimationFields{1, "0", "2pi", "48", "4", false}));
}

TEST_F(SaveAnimationWindowTest, PanelFramesAreWrittenWithoutChangingTheDocument) {
    const bool couldUndo = Window->Workspace.History().CanUndo();
    const double p = Window->ParamValue({1, 1});
    const std::string pText = Window->ParamEdit({1, 1}).Text();
    Desktop.AnswerAnimation([](TAnimationFields& fields) {
        TurnTheLine(fields);
        fields.Panel = true;
    });
    Desktop.AnswerSave(File("panel.gif"));
    ChooseSaveAnimation();
    EXPECT_EQ(Desktop.Messages, std::vector<std::string>{});
    ASSERT_EQ(Desktop.SaveQuestions.size(), 1U);
    EXPECT_NE(Desktop.SaveQuestions[0].Filter.find("*.webp"), std::string::npos);
    const TReadAnimation read = ReadGif(File("panel.gif"));
    EXPECT_EQ(read.Width, kPanelSize);
    EXPECT_EQ(read.Height, kPanelSize);
    ASSERT_EQ(read.Frames.size(), 4U);
    for (std::size_t n = 1; n < read.Frames.size(); ++n) EXPECT_NE(read.Frames[n], read.Frames[n - 1]) << n;
    // The pixel (422, 105), whose centre is x = y = 1.2008, is on the line
    // of the last frame, p = 1, and far from that of the first, p = -1.
    EXPECT_EQ(read.Frames[0].pixel(422, 105), qRgb(255, 255, 255));
    EXPECT_NE(read.Frames[3].pixel(422, 105), qRgb(255, 255, 255));
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(Window->Workspace.History().CanUndo(), couldUndo);
    EXPECT_EQ(Window->ParamValue({1, 1}), p);
    EXPECT_EQ(Window->ParamEdit({1, 1}).Text(), pText);
    EXPECT_EQ(Entries(), QStringList{"panel.gif"});
}

TEST_F(SaveAnimationWindowTest, PageFramesAreTheExportedPage) {
    Desktop.AnswerAnimation(TurnTheLine);
    Desktop.AnswerSave(File("page.webp"));
    ChooseSaveAnimation();
    EXPECT_EQ(Desktop.Messages, std::vector<std::string>{});
    const TReadAnimation read = ReadWebp(File("page.webp"));
    EXPECT_EQ(read.Width, 1012);
    EXPECT_GT(read.Height, 1012);
    EXPECT_EQ(read.Frames.size(), 4U);
    EXPECT_EQ(read.Times, (std::vector<std::int32_t>{500, 1000, 1500, 2000}));
}

TEST_F(SaveAnimationWindowTest, CancellingEitherDialogLeavesNothing) {
    Desktop.CancelAnimation();
    ChooseSaveAnimation();
    EXPECT_TRUE(Desktop.SaveQuestions.empty());
    Desktop.AnswerAnimation(TurnTheLine);
    Desktop.CancelSave();
    ChooseSaveAnimation();
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1U);
    EXPECT_EQ(Desktop.Messages, std::vector<std::string>{});
    EXPECT_EQ(Entries(), QStringList{});
    EXPECT_FALSE(Window->Workspace.Modified());
}

// A mistyped value is told before any file is asked for; a file that cannot
// be written is told and leaves nothing.
TEST_F(SaveAnimationWindowTest, FailuresAreShownInAMessage) {
    // A value refused opens the dialog again on what was typed.
    Desktop.AnswerAnimation([](TAnimationFields& fields) {
        fields.From = "1/0";
        fields.Frames = "12";
    });
    Desktop.AnswerAnimation([](TAnimationFields& fields) { fields.Frames = "1"; });
    Desktop.CancelAnimation();
    ChooseSaveAnimation();
    EXPECT_TRUE(Desktop.SaveQuestions.empty());
    ASSERT_EQ(Desktop.AnimationQuestions.size(), 3U);
    EXPECT_EQ(Desktop.AnimationQuestions[1].second.From, "1/0");
    EXPECT_EQ(Desktop.AnimationQuestions[1].second.Frames, "12");
    Desktop.AnswerAnimation(TurnTheLine);
    Desktop.AnswerSave(File("missing/page.gif"));
    ChooseSaveAnimation();
    Desktop.AnswerAnimation(TurnTheLine);
    Desktop.AnswerSave(File("page.bmp"));
    ChooseSaveAnimation();
    ASSERT_EQ(Desktop.Messages.size(), 4U);
    EXPECT_EQ(Desktop.Messages[0], "From: The value is not defined");
    EXPECT_EQ(Desktop.Messages[1], "From: The value is not defined");
    EXPECT_EQ(Desktop.Messages[2].rfind("Cannot write \"" + File("missing/page.gif") + "\": ", 0), 0U);
    EXPECT_EQ(Desktop.Messages[3],
              "Cannot write \"" + File("page.bmp") + "\": an animation is written as a .gif or a .webp file");
    // Once From is good, the frames are refused in their turn.
    Desktop.AnswerAnimation([](TAnimationFields& fields) { fields.Frames = "1"; });
    Desktop.CancelAnimation();
    ChooseSaveAnimation();
    EXPECT_EQ(Desktop.Messages.back(), "An animation has 2 to 1000 frames");
    EXPECT_EQ(Entries(), QStringList{});
}

}  // namespace
}  // namespace vantorel
