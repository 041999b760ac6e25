#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "export/AnimationFile.h"
#include "tests/export/ReadAnimation.h"

namespace vantorel {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
// Half way between black and white on the palette's ramp of greys: 20 of 40 steps.
constexpr QRgb kGrey = 0xFF7F7F7F;

// A white frame with a red square whose left edge is at `left`, on a blue
// row and a grey one: colours the GIF palette holds exactly.
QImage SquareFrame(int left) {
    QImage frame(40, 30, QImage::Format_ARGB32);
    frame.fill(kWhite);
    for (int x = 0; x < 40; ++x) {
        frame.setPixel(x, 0, kBlue);
        frame.setPixel(x, 29, kGrey);
    }
    for (int y = 10; y < 15; ++y)
        for (int x = left; x < left + 5; ++x) frame.setPixel(x, y, kRed);
    return frame;
}

// A frame of every shade: what only a lossless format gives back exactly.
QImage GradientFrame(int shift) {
    QImage frame(33, 17, QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb((x * 7 + shift) % 256, y * 15, (x * y) % 256));
    return frame;
}

class AnimationFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }
    QStringList Entries() const {
        return QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir Folder;
};

TEST_F(AnimationFileTest, GifHoldsEveryFrameInItsColoursLoopingWithItsDelays) {
    const std::vector<QImage> frames{SquareFrame(0), SquareFrame(10), SquareFrame(20)};
    // A third of a second is 33 1/3 hundredths: the frames end at 33, 67 and 100.
    WriteAnimation(File("squares.gif"), frames, 1.0 / 3);
    const TReadAnimation read = ReadGif(File("squares.gif"));
    EXPECT_EQ(read.Width, 40);
    EXPECT_EQ(read.Height, 30);
    EXPECT_TRUE(read.LoopsForever);
    EXPECT_EQ(read.Times, (std::vector<std::int32_t>{33, 34, 33}));
    ASSERT_EQ(read.Frames.size(), frames.size());
    for (std::size_t n = 0; n < frames.size(); ++n) EXPECT_EQ(read.Frames[n], frames[n]) << "frame " << n;
}

TEST_F(AnimationFileTest, WebpHoldsEveryFrameExactlyWithItsEnds) {
    const std::vector<QImage> frames{GradientFrame(0), GradientFrame(50), GradientFrame(100), GradientFrame(150)};
    WriteAnimation(File("gradient.webp"), frames, 0.125);
    const TReadAnimation read = ReadWebp(File("gradient.webp"));
    EXPECT_EQ(read.Width, 33);
    EXPECT_EQ(read.Height, 17);
    EXPECT_TRUE(read.LoopsForever);
    EXPECT_EQ(read.Times, (std::vector<std::int32_t>{125, 250, 375, 500}));
    ASSERT_EQ(read.Frames.size(), frames.size());
    for (std::size_t n = 0; n < frames.size(); ++n) EXPECT_EQ(read.Frames[n], frames[n]) << "frame " << n;
}

// A transparent page stays transparent where it is clear.
TEST_F(AnimationFileTest, ClearPixelsStayClear) {
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(3, 3, kRed);
    QImage next = clear;
    next.setPixel(5, 5, kBlue);
    WriteAnimation(File("clear.gif"), {clear, next}, 0.5);
    WriteAnimation(File("clear.webp"), {clear, next}, 0.5);
    for (const TReadAnimation& read : {ReadGif(File("clear.gif")), ReadWebp(File("clear.webp"))}) {
        ASSERT_EQ(read.Frames.size(), 2U);
        EXPECT_EQ(qAlpha(read.Frames[1].pixel(0, 0)), 0);
        EXPECT_EQ(read.Frames[1].pixel(3, 3), kRed);
        EXPECT_EQ(read.Frames[1].pixel(5, 5), kBlue);
    }
}

TEST_F(AnimationFileTest, TheExtensionChoosesTheFormatInAnyCase) {
    const std::vector<QImage> frames{SquareFrame(0), SquareFrame(5)};
    WriteAnimation(File("A.GIF"), frames, 0.1);
    WriteAnimation(File("b.WebP"), frames, 0.1);
    EXPECT_EQ(ReadGif(File("A.GIF")).Frames.size(), 2U);
    EXPECT_EQ(ReadWebp(File("b.WebP")).Frames.size(), 2U);
    EXPECT_EQ(AnimationFormatOf("x.Gif"), TAnimationFormat::Gif);
    EXPECT_EQ(AnimationFormatOf("folder.gif/x.WEBP"), TAnimationFormat::Webp);
}

TEST_F(AnimationFileTest, AFailureThrowsAndLeavesNoFileBehind) {
    ASSERT_TRUE(QDir(Folder.path()).mkdir("folder.gif"));
    const std::vector<QImage> good{SquareFrame(0), SquareFrame(5)};
    const struct {
        std::string Name;
        std::vector<QImage> Frames;
        std::string Reason;
    } cases[] = {
        {File("page.png"), good, "an animation is written as a .gif or a .webp file"},
        {File("page"), good, "an animation is written as a .gif or a .webp file"},
        {File("missing/page.gif"), good, "No such file or directory"},
        {File("folder.gif"), good, "Is a directory"},
        {File("sizes.webp"), {SquareFrame(0), GradientFrame(0)}, "the frames of an animation must all have one size"},
        {File("none.gif"), {}, "an animation needs frames"},
    };
    for (const auto& c : cases) {
        try {
            WriteAnimation(c.Name, c.Frames, 0.1);
            ADD_FAILURE() << c.Name << " was written";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot write \"" + c.Name + "\": " + c.Reason);
        }
    }
    EXPECT_EQ(Entries(), QStringList{"folder.gif"});
}

}  // namespace
}  // namespace vantorel
