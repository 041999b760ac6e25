/*
 * Checks the page bitmap from painting to saved file. A test paints through a surface laid over
 * the bitmap, lets that surface go so that the painting ends, and then reads pixels back or saves.
 * The saving tests cover alpha, formats without alpha, and failures, which must throw Error and
 * leave the folder as it was. Sizes are small, so that expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "common/Error.h"
#include "platform/PageBitmap.h"
#include "platform/PageSurface.h"

namespace vantorel {
namespace {

constexpr TBGRAPixel kTransparent{0, 0, 0, 0};
constexpr TBGRAPixel kBlack{0, 0, 0, 255};
constexpr TBGRAPixel kGrey{100, 100, 100, 255};
// The channels come in the order blue, green, red, alpha, so the third value makes this red.
constexpr TBGRAPixel kRed{0, 0, 255, 255};

std::string PathIn(const QTemporaryDir& folder, const char* name) {
    return QDir(folder.path()).filePath(name).toStdString();
}

// What a test paints on a page bitmap: a surface over it that ends its
// painting when it goes.
TPageSurface SurfaceOf(TPageBitmap& bitmap) { return {bitmap.Device(), bitmap.Width(), bitmap.Height()}; }

TEST(PageBitmap, StartsFullyTransparent) {
    TPageBitmap bitmap(12, 10);
    EXPECT_EQ(bitmap.Width(), 12);
    EXPECT_EQ(bitmap.Height(), 10);
    // Marks the whole first row, so that a resize which kept old pixels would be caught by the
    // loop below. The temporary surface dies at the end of the statement, before the bitmap is
    // resized.
    SurfaceOf(bitmap).DrawHorizLine(0, 0, 11, kBlack);
    bitmap.SetSize(30, 20);
    for (std::int32_t y = 0; y < 20; ++y)
        for (std::int32_t x = 0; x < 30; ++x) ASSERT_EQ(bitmap.Pixel(x, y), kTransparent) << x << "," << y;
}

TEST(PageBitmap, RectangleOutlineLeavesRightAndBottomOut) {
    TPageBitmap bitmap(20, 20);
    // The corners are (2, 3) and (10, 12), the second one exclusive: the last column drawn is 9
    // and the last row 11. The inside, such as (5, 7), stays unfilled.
    SurfaceOf(bitmap).DrawRectangle({2, 3, 10, 12}, kGrey);
    EXPECT_EQ(bitmap.Pixel(2, 3), kGrey);
    EXPECT_EQ(bitmap.Pixel(9, 3), kGrey);
    EXPECT_EQ(bitmap.Pixel(9, 11), kGrey);
    EXPECT_EQ(bitmap.Pixel(2, 11), kGrey);
    EXPECT_EQ(bitmap.Pixel(10, 3), kTransparent);
    EXPECT_EQ(bitmap.Pixel(2, 12), kTransparent);
    EXPECT_EQ(bitmap.Pixel(5, 7), kTransparent);
}

TEST(PageBitmap, LinesReplacePixelsAndStopAtTheClipRectangle) {
    TPageBitmap bitmap(20, 20);
    {
        // The inner block ends the painting before the pixels are read.
        TPageSurface surface = SurfaceOf(bitmap);
        surface.DrawHorizLine(0, 5, 19, kRed);
        // Right is exclusive, so columns 4 to 7 are open. The grey line asks for columns 0 to 19
        // but leaves the red at 3 and 8.
        surface.SetClipRect({4, 0, 8, 20});
        surface.DrawHorizLine(0, 5, 19, kGrey);
        surface.DrawVertLine(6, 0, 19, kGrey);
    }
    EXPECT_EQ(bitmap.Pixel(3, 5), kRed);
    EXPECT_EQ(bitmap.Pixel(4, 5), kGrey);
    EXPECT_EQ(bitmap.Pixel(7, 5), kGrey);
    EXPECT_EQ(bitmap.Pixel(8, 5), kRed);
    EXPECT_EQ(bitmap.Pixel(6, 0), kGrey);
    // Row 19 is painted, so the end coordinate belongs to the line.
    EXPECT_EQ(bitmap.Pixel(6, 19), kGrey);
}

TEST(PageBitmap, TextWithoutAntialiasingIsOpaqueBlackOrUntouched) {
    TPageBitmap bitmap(200, 40);
    bitmap.SetFont({"DejaVu Serif Condensed", 22, false, false});
    {
        TPageSurface surface = SurfaceOf(bitmap);
        // The bitmap's font serves TextWidth and the surface's font serves the painting; they must
        // agree for the bounds below to mean anything.
        surface.SetFont(bitmap.Font());
        surface.TextOut(10, 5, "x^2 + y^2 = 1", kBlack);
    }
    int black = 0;
    for (std::int32_t y = 0; y < 40; ++y)
        for (std::int32_t x = 0; x < 200; ++x) {
            const TBGRAPixel pixel = bitmap.Pixel(x, y);
            ASSERT_TRUE(pixel == kBlack || pixel == kTransparent) << x << "," << y;
            if (pixel == kBlack) {
                ++black;
                EXPECT_GE(x, 10);
                // Two columns of slack allow for ink that reaches past the measured width.
                EXPECT_LT(x, 10 + bitmap.TextWidth("x^2 + y^2 = 1") + 2);
                EXPECT_GE(y, 5);
                EXPECT_LT(y, 5 + 22);
            }
        }
    // Without a least count, a bitmap with no text at all would pass every check in the loop.
    EXPECT_GT(black, 50);
}

TEST(PageBitmap, AntialiasedPolylineHasAnOpaqueCoreAndSoftEdges) {
    TPageBitmap bitmap(40, 40);
    const std::vector<std::vector<TFloatPoint>> polylines{{{5.0f, 10.3f}, {35.0f, 10.3f}, {35.0f, 30.3f}}};
    // A stroke 2 wide around y = 10.3 spans 9.3 to 11.3, so it covers row 10 whole and row 9 in
    // part. The point (20, 20) lies inside the bend and stays clear, as an open line is not
    // filled.
    SurfaceOf(bitmap).DrawPolyLines(polylines, kRed, 2.0f);
    EXPECT_EQ(bitmap.Pixel(20, 10), kRed);
    const TBGRAPixel edge = bitmap.Pixel(20, 9);
    EXPECT_GT(edge.Alpha, 0);
    EXPECT_LT(edge.Alpha, 255);
    EXPECT_EQ(bitmap.Pixel(20, 20), kTransparent);
}

TEST(PageBitmap, SavedPngReadsBackWithItsAlpha) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TPageBitmap bitmap(16, 8);
    SurfaceOf(bitmap).DrawHorizLine(0, 2, 15, kRed);
    const std::string name = PathIn(folder, "page.png");
    bitmap.SaveToFile(name);

    const QImage image(QString::fromStdString(name));
    ASSERT_EQ(image.size(), QSize(16, 8));
    EXPECT_EQ(image.pixel(3, 2), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.png"});
}

// A clear pixel is stored as four zeros, so merely dropping its alpha would turn the page black.
// It has to be laid over white before it is written.
TEST(PageBitmap, FormatWithoutAlphaGetsTheTransparentPageAsWhite) {
    QTemporaryDir folder;
    TPageBitmap bitmap(16, 8);
    SurfaceOf(bitmap).DrawHorizLine(0, 2, 15, kBlack);
    const std::string name = PathIn(folder, "page.bmp");
    bitmap.SaveToFile(name);

    const QImage image(QString::fromStdString(name));
    ASSERT_EQ(image.size(), QSize(16, 8));
    EXPECT_EQ(image.pixel(3, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(3, 5), qRgb(255, 255, 255));
}

TEST(PageBitmap, ExtensionWithoutWriterFailsAndWritesNothing) {
    QTemporaryDir folder;
    TPageBitmap bitmap(16, 8);
    EXPECT_THROW(bitmap.SaveToFile(PathIn(folder, "page.xyz")), Error);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(PageBitmap, FolderThatCannotBeWrittenFails) {
    QTemporaryDir folder;
    TPageBitmap bitmap(16, 8);
    EXPECT_THROW(bitmap.SaveToFile(PathIn(folder, "missing/page.png")), Error);
    // Folders are listed too, so the missing folder must not have been created.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(PageBitmap, FailedWriteLeavesTheFileThereUntouched) {
    QTemporaryDir folder;
    const std::string name = PathIn(folder, "page.xbm");
    {
        // The block closes the file, so its bytes are on disk before the save is tried.
        QFile earlier(QString::fromStdString(name));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    TPageBitmap bitmap(16, 8);
    // A page of zero pixels has nothing any writer can store.
    bitmap.SetSize(0, 0);
    EXPECT_THROW(bitmap.SaveToFile(name), Error);

    QFile earlier(QString::fromStdString(name));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The old content must survive, which a save that opened the target for writing before it knew
    // the outcome would destroy.
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.xbm"});
}

// A write killed before its rename leaves its temporary file; the next
// write of the same page takes it over instead of adding one more.
TEST(PageBitmap, TheTemporaryFileOfAnInterruptedWriteDoesNotPileUp) {
    QTemporaryDir folder;
    {
        // The temporary name is the page's own name between a leading dot and ".saving". Being
        // fixed for a page, it can be found and reused by the next write.
        QFile left(QDir(folder.path()).filePath(".page.png.saving"));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("half a page");
    }
    TPageBitmap bitmap(16, 8);
    bitmap.SaveToFile(PathIn(folder, "page.png"));
    // Hidden files are asked for because a leading dot hides a file on Unix, and a leftover would
    // otherwise go unseen.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.png"});
    EXPECT_EQ(QImage(QString::fromStdString(PathIn(folder, "page.png"))).size(), QSize(16, 8));
}

}  // namespace
}  // namespace vantorel
