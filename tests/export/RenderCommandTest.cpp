#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "export/PageStyle.h"
#include "tests/export/CliRun.h"
#include "model/FunctionColors.h"
#include "tests/export/SmallDocument.h"

namespace vantorel {
namespace {

// A circle and a line through its centre, with their own and a common parameter.
const QByteArray kSmallDocument = QByteArray("KelVoru\nVantorel2D\nversion1\n") + kSmallDocumentFields;

class RenderCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        QFile document(QString::fromStdString(Document));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(kSmallDocument);
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }

    // Reorders Qt's colour into blue, green, red, alpha, so that pixels compare directly with the
    // page's colour constants.
    static TBGRAPixel PixelOf(const QImage& image, int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return {static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qAlpha(pixel))};
    }

    // Looks for one pixel of the exact text colour in rows top to bottom - 1. Softened edges of
    // letters do not count, but their solid stems do.
    static bool RowHasText(const QImage& image, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (PixelOf(image, x, y) == kTextColor) return true;
        return false;
    }

    QTemporaryDir Folder;
    // Must stay below Folder, since its initialiser calls File, which reads the folder's path.
    const std::string Document = File("small.vtl");
};

TEST_F(RenderCommandTest, WritesThePageOfTheDocumentWithoutADisplay) {
    const CliRun run = RunCli({"render", Document, File("page"), "--title", "Circle and line", "--text", "Below"});
    const std::string written = File("page.png");
    // Title 50, the two formulas at 27, the t and the common p line at 24,
    // the domain at 27, the free text at 30, and the band of 22 under them.
    const int height = 1012 + 50 + 2 * 27 + 2 * 24 + 27 + 30 + 22;
    // The name was given without an extension, so the report must show the one that was added. The
    // height comes to 1243.
    EXPECT_EQ(run.Output, "{\"written\":\"" + written + "\",\"width\":1012,\"height\":" + std::to_string(height) +
                              ",\"errors\":[]}\n");
    EXPECT_EQ(run.ExitCode, 0);

    const QImage page(QString::fromStdString(written));
    ASSERT_EQ(page.size(), QSize(1012, height));
    EXPECT_TRUE(RowHasText(page, 0, 50));
    // The title pushes the curves square down by 50, so every row below carries that offset.
    EXPECT_EQ(PixelOf(page, 4, 54), kFrameColor);
    // The circle of radius 1 (t = 1) tops at page row 50 + 256; the line
    // y = 0.5 x through the centre (506, 50 + 506) fills (606, 50 + 455).
    EXPECT_EQ(PixelOf(page, 500, 50 + 256), FunctionColorBGRA[1]);
    // The square shows 4 units on 1000 pixels. From the centre, 100 columns to the right raise a
    // line of slope 0.5 by 50 rows, to 50 + 456, and the row just above is still within the
    // stroke. Colours are numbered from 1, in the order of the formulas.
    EXPECT_EQ(PixelOf(page, 606, 50 + 455), FunctionColorBGRA[2]);
    // Text starts under the title and the square, at 50 + 1012 = 1062, and ends before the empty
    // band of 22.
    EXPECT_TRUE(RowHasText(page, 1062, height - 22));
}

TEST_F(RenderCommandTest, NoInputLeavesOnlyTheCurves) {
    const CliRun run = RunCli({"render", Document, File("bare.bmp"), "--no-input"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    const QImage page(QString::fromStdString(File("bare.bmp")));
    EXPECT_EQ(page.size(), QSize(1012, 1034));
    // The rows under the square are the closing band alone, so any text there would come from
    // input that should have been left out.
    EXPECT_FALSE(RowHasText(page, 1012, 1034));
}

// The same words as the window's status bar: each rejected piece by number
// and text, and a document too short by where it ends.
TEST_F(RenderCommandTest, RejectedPiecesAndShortDocumentsAreNamedAsInTheWindow) {
    const std::string pieces = File("pieces.vtl");
    {
        QFile document(QString::fromStdString(pieces));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write(QByteArray(kSmallDocument).replace("x^2+y^2-t; y-p x", "x^2+y^2-t; foo(x)-y"));
    }
    CliRun run = RunCli({"render", pieces, File("page")});
    // One good formula is enough for a page: the rejected one is listed under its number, 2, and
    // the command still succeeds. Only the end is compared, as the size is not the point here.
    EXPECT_TRUE(run.Output.ends_with(",\"errors\":[\"Formula 2 (foo(x)-y): You mispelled a function or variable\"]}\n"))
        << run.Output;
    EXPECT_EQ(run.ExitCode, 0);

    const std::string bad = File("bad.vtl");
    {
        QFile document(QString::fromStdString(bad));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        // Now the sole formula is bad, so nothing is left to draw and the rejection becomes an
        // error instead of an entry in the list.
        document.write(QByteArray(kSmallDocument).replace("x^2+y^2-t; y-p x", "x+"));
    }
    run = RunCli({"render", bad, File("page")});
    EXPECT_EQ(run.Output,
              "{\"error\":\"No good functions entered: Formula 1 (x+): There is a sintax fault in the formula.\"}\n");

    const std::string shortDocument = File("short.vtl");
    {
        QFile document(QString::fromStdString(shortDocument));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("KelVoru\nVantorel2D\nversion1\n");
    }
    run = RunCli({"render", shortDocument, File("page")});
    // The quotes around the path belong to the message, so they arrive escaped inside the JSON
    // string.
    EXPECT_EQ(run.Output, "{\"error\":\"Cannot open \\\"" + shortDocument +
                              "\\\": it ends after line 3; a document has 24 lines.\"}\n");
    EXPECT_EQ(run.ExitCode, 1);
}

// A document the window would not open, or would open with a field it does
// not take, is not drawn: never the window's own formulas in its place, nor
// a value the document does not hold.
TEST_F(RenderCommandTest, ADocumentTheWindowRefusesIsNamedWithItsLineAndNothingIsWritten) {
    const std::string notOpened = "Cannot open \\\"";
    const std::string notTaken = "\\\"";
    const struct {
        const char* Name;
        const char* From;
        const char* To;
        const std::string& Start;
        const char* Reason;
    } cases[] = {
        {"caf\xC3\xA9.vtl", "version1", "version3", notOpened, "\\\": line 3 is \\\"version3\\\"; this program reads \\\"version1\\\" and \\\"version2\\\" documents"},
        {"domain.vtl", "\n-2\n2\n", "\n-2\n1/0\n", notTaken, "\\\" holds a field that is not taken: line 6 (x maximum): The value is not defined"},
        {"order.vtl", "\n-2\n2\n", "\n3\n2\n", notTaken, "\\\" holds a field that is not taken: line 5 (x minimum): The minimum of 'x' must be less than its maximum"},
        {"parameter.vtl", "0.5\n", "0.5g\n", notTaken, "\\\" holds a field that is not taken: line 9 (p): You mispelled a function or variable"},
    };
    for (const auto& c : cases) {
        const std::string name = File(c.Name);
        {
            QFile document(QString::fromStdString(name));
            ASSERT_TRUE(document.open(QIODevice::WriteOnly));
            document.write(QByteArray(kSmallDocument).replace(c.From, c.To));
        }
        const CliRun run = RunCli({"render", name, File("page")});
        EXPECT_EQ(run.Output, "{\"error\":\"" + c.Start + name + c.Reason + "\"}\n");
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(File("page.png"))));
    }
}

TEST_F(RenderCommandTest, TransparentOptionLeavesThePageClear) {
    for (const bool transparent : {false, true}) {
        std::vector<std::string> arguments{"render", Document, File("page.png")};
        if (transparent) arguments.push_back("--transparent");
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        const QImage page(QString::fromStdString(File("page.png")));
        // The second run overwrites the first page, so the clear corner also shows that no white
        // was left from it.
        EXPECT_EQ(page.pixel(0, 0), transparent ? qRgba(0, 0, 0, 0) : qRgba(255, 255, 255, 255));
    }
}

TEST_F(RenderCommandTest, SvgAndPdfNamesWriteVectorPages) {
    const struct {
        const char* Name;
        const char* Start;
    } cases[] = {{"page.svg", "<?xml"}, {"page.pdf", "%PDF-"}};
    for (const auto& c : cases) {
        const CliRun run = RunCli({"render", Document, File(c.Name), "--title", "Circle and line"});
        // Vector pages report the same units as bitmaps. Without free text the height lacks its 30
        // and comes to 1213.
        EXPECT_EQ(run.Output, "{\"written\":\"" + File(c.Name) + "\",\"width\":1012,\"height\":" +
                                  std::to_string(1012 + 50 + 2 * 27 + 2 * 24 + 27 + 22) + ",\"errors\":[]}\n");
        EXPECT_EQ(run.ExitCode, 0);
        QFile written(QString::fromStdString(File(c.Name)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.Name;
        EXPECT_TRUE(written.read(16).startsWith(c.Start)) << c.Name;
    }
}

TEST_F(RenderCommandTest, FailureIsPrintedAndWritesNothing) {
    const struct {
        std::vector<std::string> Arguments;
        std::string Output;
    } cases[] = {
        {{"render", File("missing.vtl"), File("page")}, "{\"error\":\"Cannot open file"},
        {{"render", Document, File("page.xyz")}, "{\"error\":\"There is no image writer"},
        {{"render", Document, File("folder/page")}, "{\"error\":\"Cannot write"},
        {{"render", Document, File("folder/page.svg")}, "{\"error\":\"Cannot write"},
        {{"render", Document, File("folder/page.pdf")}, "{\"error\":\"Cannot write"},
        {{"render", Document}, "{\"error\":\"Expected 2 argument(s), got 1\"}"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.Arguments);
        // Most of these messages go on with details, so each output is compared for the length of
        // its expected beginning.
        EXPECT_EQ(run.Output.substr(0, c.Output.size()), c.Output);
        EXPECT_EQ(run.ExitCode, 1);
    }
    // The document must be the sole entry after all the failures, with no part of a page and no
    // new "folder".
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"small.vtl"});
}

// The grid line at x = 1.5 (panel column 462) crosses the page's curves
// square at column 6 + 875; off by default.
TEST_F(RenderCommandTest, AxisNumbersOptionAddsTheGrid) {
    for (const bool numbers : {false, true}) {
        std::vector<std::string> arguments{"render", Document, File("grid.png"), "--no-input"};
        if (numbers) arguments.push_back("--axis-numbers");
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        const QImage page(QString::fromStdString(File("grid.png")));
        // The line crosses 3.5 of 4 units, 875 of 1000 pixels, plus the margin of 6. Row 56 is
        // well above the circle, whose top is at 256, and there is no title to shift it, so the
        // grid alone can colour this pixel. The parentheses keep the commas in the braces from
        // splitting the macro's arguments.
        EXPECT_EQ(PixelOf(page, 881, 56), numbers ? (TBGRAPixel{235, 235, 235, 255}) : kPageBackground) << numbers;
    }
}

}  // namespace
}  // namespace vantorel
