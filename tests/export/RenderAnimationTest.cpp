#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "tests/export/CliRun.h"
#include "tests/export/ReadAnimation.h"
#include "tests/export/SmallDocument.h"

namespace vantorel {
namespace {

// The page of the small document without a title: the curves' 1012, the two
// formulas at 27, the t and the common p line at 24, the domain at 27 and
// the band of 22 under them.
constexpr int kPageHeight = 1012 + 2 * 27 + 2 * 24 + 27 + 22;

class RenderAnimationTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        QFile document(QString::fromStdString(Document));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(QByteArray("KelVoru\nVantorel2D\nversion1\n") + kSmallDocumentFields);
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }

    QTemporaryDir Folder;
    const std::string Document = File("small.vtl");
};

// The line y = p x turns about the circle's centre as p goes from -1 to 1:
// every frame differs from the one before.
TEST_F(RenderAnimationTest, WritesThePagesOfTheMotion) {
    const struct {
        const char* Name;
        TReadAnimation (*Read)(const std::string&);
        std::vector<std::int32_t> Times;
    } cases[] = {
        // Two seconds over five frames: 40 hundredths each, or ends 400 ms apart.
        {"turn.gif", ReadGif, {40, 40, 40, 40, 40}},
        {"turn.webp", ReadWebp, {400, 800, 1200, 1600, 2000}},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"render", Document, File(c.Name), "--animate", "p=-1:1:5", "--seconds", "2"});
        EXPECT_EQ(run.Output, "{\"written\":\"" + File(c.Name) + "\",\"width\":1012,\"height\":" +
                                  std::to_string(kPageHeight) + ",\"frames\":5,\"errors\":[]}\n");
        EXPECT_EQ(run.ExitCode, 0);
        const TReadAnimation read = c.Read(File(c.Name));
        EXPECT_EQ(read.Width, 1012) << c.Name;
        EXPECT_EQ(read.Height, kPageHeight) << c.Name;
        EXPECT_EQ(read.Times, c.Times) << c.Name;
        ASSERT_EQ(read.Frames.size(), 5U) << c.Name;
        for (std::size_t n = 1; n < read.Frames.size(); ++n) EXPECT_NE(read.Frames[n], read.Frames[n - 1]) << n;
    }
}

// The other options shape every frame as they shape the page: without the
// input and with a title the page is 50 rows higher than the curves' 1034.
TEST_F(RenderAnimationTest, TheRenderOptionsApplyToEveryFrame) {
    const CliRun run = RunCli({"render", Document, File("bare.gif"), "--animate", "t1=0.5:2:3", "--no-input", "--title",
                               "Growing circle", "--transparent"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    const TReadAnimation read = ReadGif(File("bare.gif"));
    EXPECT_EQ(read.Height, 1034 + 50);
    ASSERT_EQ(read.Frames.size(), 3U);
    // Four seconds over three frames: 133 1/3 hundredths each.
    EXPECT_EQ(read.Times, (std::vector<std::int32_t>{133, 134, 133}));
    for (const QImage& frame : read.Frames) EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
}

// With the line hidden, nothing on the page uses p: every frame is the
// circle alone, the same, where a shown line would turn.
TEST_F(RenderAnimationTest, AHiddenFormulaIsOffEveryFrame) {
    for (const bool hidden : {false, true}) {
        std::vector<std::string> arguments{"render",    Document,   File("hidden.gif"),
                                           "--animate", "p=-1:1:3", "--no-input"};
        if (hidden) arguments.insert(arguments.end(), {"--hide", "2"});
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        const TReadAnimation read = ReadGif(File("hidden.gif"));
        ASSERT_EQ(read.Frames.size(), 3U);
        EXPECT_EQ(read.Frames[0] == read.Frames[2], hidden);
    }
}

TEST_F(RenderAnimationTest, ABadMotionIsNamedAndWritesNothing) {
    const struct {
        std::vector<std::string> Options;
        std::string Error;
    } cases[] = {
        {{"--animate", "p"}, "--animate \\\"p\\\": write it NAME=FROM:TO:FRAMES, such as p=0:6.283:48"},
        {{"--animate", "p=0:1"}, "--animate \\\"p=0:1\\\": write it NAME=FROM:TO:FRAMES, such as p=0:6.283:48"},
        {{"--animate", "p=0:1:2:3"}, "--animate \\\"p=0:1:2:3\\\": write it NAME=FROM:TO:FRAMES, such as p=0:6.283:48"},
        {{"--animate", "t=0:1:10"},
         "--animate \\\"t=0:1:10\\\": the parameter is one of p, q, r, s and t1, u1, v1 to t4, u4, v4"},
        {{"--animate", "p=0:2pi:10"}, "--animate \\\"p=0:2pi:10\\\": FROM and TO are numbers"},
        {{"--animate", "p=:1:10"}, "--animate \\\"p=:1:10\\\": FROM and TO are numbers"},
        {{"--animate", "p=0:1:ten"}, "--animate \\\"p=0:1:ten\\\": FRAMES is a whole number"},
        {{"--animate", "p=0:1:2.5"}, "--animate \\\"p=0:1:2.5\\\": FRAMES is a whole number"},
        {{"--animate", "p=0:1:1"}, "An animation has 2 to 1000 frames"},
        {{"--animate", "p=0:1:1001"}, "An animation has 2 to 1000 frames"},
        {{"--animate", "p=0:1:10", "--seconds", "0.05"}, "An animation lasts 0.1 to 600 seconds"},
        {{"--animate", "p=0:1:10", "--seconds", "601"}, "An animation lasts 0.1 to 600 seconds"},
        {{"--animate", "p=0:1:10", "--seconds", "long"}, "--seconds \\\"long\\\": it is a number"},
        {{"--seconds", "2"}, "--seconds is the length of an --animate motion, and needs one"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"render", Document, File("motion.gif")};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Output, "{\"error\":\"" + c.Error + "\"}\n");
        EXPECT_EQ(run.ExitCode, 1);
    }
    const CliRun png = RunCli({"render", Document, File("motion.png"), "--animate", "p=0:1:10"});
    EXPECT_EQ(png.Output, "{\"error\":\"Cannot write \\\"" + File("motion.png") +
                              "\\\": an animation is written as a .gif or a .webp file\"}\n");
    const CliRun missing = RunCli({"render", Document, File("missing/motion.webp"), "--animate", "p=0:1:3"});
    EXPECT_TRUE(missing.Output.starts_with("{\"error\":\"Cannot write \\\"" + File("missing/motion.webp")))
        << missing.Output;
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"small.vtl"});
}

}  // namespace
}  // namespace vantorel
