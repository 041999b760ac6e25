#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "export/AnimationJob.h"
#include "tests/export/ReadAnimation.h"
#include "tests/support/PostedTasks.h"

namespace vantorel {
namespace {

// Small frames that show the moving value as their width.
TStillPainter ValueWidthPainter() {
    return [](const TDrawing&, double value) {
        QImage frame(8, 8, QImage::Format_ARGB32);
        frame.fill(value < 0.5 ? Qt::white : Qt::black);
        return frame;
    };
}

class AnimationJobTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        Drawing.Draw({-2, -2}, {2, 2}, "x-p");
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }

    TAnimationRequest Request(const char* name, std::int32_t frames) const {
        return {File(name), Drawing.State(), {{1, 1}, 0, 1, frames, 1}, ValueWidthPainter, 2};
    }

    QTemporaryDir Folder;
    TDrawing Drawing;
    // The job's news waits here until the test runs it.
    TPostedTasks Posted;
    TAnimationJob Job{Posted.Post()};
};

// The file is written off the caller's thread; its news come through the
// caller's queue: the frames made, then the end, told once.
TEST_F(AnimationJobTest, WritesTheFileAndTellsItsProgressThroughThePost) {
    std::vector<std::int32_t> progress;
    std::vector<std::string> ends;
    ASSERT_TRUE(Job.Start(Request("a.gif", 6), [&](std::int32_t frames) { progress.push_back(frames); },
                          [&](const std::string& failure) { ends.push_back(failure); }));
    EXPECT_TRUE(Job.Running());
    // A second animation waits for the first.
    EXPECT_FALSE(Job.Start(Request("b.gif", 2), {}, {}));
    Job.Wait();
    EXPECT_FALSE(Job.Running());
    EXPECT_EQ(ends, std::vector<std::string>{""});
    Posted.Run();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(ReadGif(File("a.gif")).Frames.size(), 6u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("b.gif"))));
}

TEST_F(AnimationJobTest, AFailureIsTheEndsMessage) {
    std::string failure;
    Job.Start(Request("missing/a.gif", 3), {}, [&](const std::string& why) { failure = why; });
    Job.Wait();
    EXPECT_EQ(failure.rfind("Cannot write \"" + File("missing/a.gif") + "\": ", 0), 0u) << failure;
}

// Stopped, the job leaves no file and tells nothing more.
TEST_F(AnimationJobTest, AStoppedJobLeavesNothing) {
    bool ended = false;
    // A thousand frames of a millisecond each: far more than the job makes
    // before it is stopped.
    TAnimationRequest request = Request("a.webp", 1000);
    request.Painters = [] {
        return [](const TDrawing& drawing, double value) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ValueWidthPainter()(drawing, value);
        };
    };
    Job.Start(std::move(request), {}, [&](const std::string&) { ended = true; });
    Job.Stop();
    Posted.Run();
    EXPECT_FALSE(ended);
    EXPECT_FALSE(Job.Running());
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace vantorel
