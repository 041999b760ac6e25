#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "export/PageStyle.h"
#include "model/FunctionColors.h"
#include "model/RegionShade.h"
#include "tests/export/CliRun.h"
#include "tests/export/SmallDocument.h"

namespace vantorel {
namespace {

// Without a title the circle tops at (500, 256) and the line fills (606, 455).
constexpr int kCircleX = 500;
constexpr int kCircleY = 256;
constexpr int kLineX = 606;
constexpr int kLineY = 455;
// The page's input starts under the curves' square.
constexpr int kInputTop = 1012;

TBGRAPixel PixelOf(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qBlue(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qAlpha(pixel))};
}

std::int32_t CountOf(const QImage& image, const TBGRAPixel& colour, int top, int bottom) {
    std::int32_t count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) count += PixelOf(image, x, y) == colour ? 1 : 0;
    return count;
}

constexpr TBGRAPixel Opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return {blue, green, red, 0xFF}; }

class RenderLooks : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }

    std::string Document(const char* name, const std::string& header, const std::string& after = "") const {
        const std::string fileName = File(name);
        QFile document(QString::fromStdString(fileName));
        EXPECT_TRUE(document.open(QIODevice::WriteOnly));
        document.write((header + kSmallDocumentFields + after).c_str());
        return fileName;
    }

    QImage Render(const std::string& document, const std::vector<std::string>& options) const {
        std::vector<std::string> words{"render", document, File("page.png")};
        words.insert(words.end(), options.begin(), options.end());
        const CliRun run = RunCli(words);
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        return QImage(QString::fromStdString(File("page.png")));
    }

    QTemporaryDir Folder;
    const std::string Version1 = "KelVoru\nVantorel2D\nversion1\n";
};

struct LookCase {
    const char* Name;
    std::vector<std::string> Options;
    // What the circle's and the line's pixels show.
    TBGRAPixel Circle;
    TBGRAPixel Line;
};

class RenderLookOptions : public RenderLooks, public testing::WithParamInterface<LookCase> {};

// The options change the curves' colours, on the curves and the marks of
// the input alike, and hide formulas.
TEST_P(RenderLookOptions, ChangeThePage) {
    const QImage page = Render(Document("small.vtl", Version1), GetParam().Options);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(PixelOf(page, kCircleX, kCircleY), GetParam().Circle);
    EXPECT_EQ(PixelOf(page, kLineX, kLineY), GetParam().Line);
    // Each formula's colour is the mark beside its text; a colour no longer
    // used shows nowhere.
    for (const TBGRAPixel& colour : {GetParam().Circle, GetParam().Line})
        if (colour != kPageBackground) {
            EXPECT_GT(CountOf(page, colour, kInputTop, page.height()), 0);
        }
    if (GetParam().Circle != FunctionColorBGRA[1]) {
        EXPECT_EQ(CountOf(page, FunctionColorBGRA[1], 0, page.height()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderLookOptions,
    testing::Values(LookCase{"None", {}, FunctionColorBGRA[1], FunctionColorBGRA[2]},
                    LookCase{"OneColour", {"--colour", "1=#123456"}, Opaque(0x12, 0x34, 0x56), FunctionColorBGRA[2]},
                    LookCase{"LastColourCounts",
                             {"--colour", "2=#00FFFF", "--colour", "1=#808000", "--colour", "2=#a0b0c0"},
                             Opaque(0x80, 0x80, 0x00), Opaque(0xA0, 0xB0, 0xC0)},
                    LookCase{"HideLine", {"--hide", "2"}, FunctionColorBGRA[1], kPageBackground}),
    [](const testing::TestParamInfo<LookCase>& testCase) { return std::string(testCase.param.Name); });

// A hidden formula leaves no pixel of its colour on the page: neither on
// the curves nor as the mark of its text, which is not listed.
TEST_F(RenderLooks, AHiddenFormulaIsNotOnThePage) {
    const QImage page = Render(Document("small.vtl", Version1), {"--hide", "1", "--hide", "4"});
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(CountOf(page, FunctionColorBGRA[1], 0, page.height()), 0);
    EXPECT_GT(CountOf(page, FunctionColorBGRA[2], 0, kInputTop), 100);
}

// The document's own looks are drawn, and the options override them.
TEST_F(RenderLooks, TheDocumentsLooksAreDrawnUnlessAnOptionOverridesThem) {
    const std::string document = Document("chosen.vtl", "KelVoru\nVantorel2D\nversion2\n",
                                          "#00c000 shown\ndefault hidden\ndefault shown\ndefault shown\n");
    QImage page = Render(document, {});
    EXPECT_EQ(PixelOf(page, kCircleX, kCircleY), Opaque(0x00, 0xC0, 0x00));
    EXPECT_EQ(CountOf(page, FunctionColorBGRA[2], 0, kInputTop), 0);
    page = Render(document, {"--colour", "1=#0000c0"});
    EXPECT_EQ(PixelOf(page, kCircleX, kCircleY), Opaque(0x00, 0x00, 0xC0));
}

// A region is shaded on the rendered page in its formula's colour, chosen
// or not, and leaves the page with its formula when hidden.
TEST_F(RenderLooks, DrawsRegions) {
    std::string fields = kSmallDocumentFields;
    fields.replace(0, fields.find('\n'), "x^2+y^2<t; y-p x");
    const std::string document = File("region.vtl");
    QFile file(QString::fromStdString(document));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((Version1 + fields).c_str());
    file.close();
    // Inside the disc, off the line and the axes.
    constexpr int kInsideX = kCircleX - 60;
    constexpr int kInsideY = kCircleY + 200;
    const auto tinted = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(255 + (channel - 255) * kRegionTintAlpha / 255.0));
    };
    QImage page = Render(document, {"--colour", "1=#0000c0"});
    const TBGRAPixel shown = PixelOf(page, kInsideX, kInsideY);
    EXPECT_NEAR(shown.Red, tinted(0x00), 2);
    EXPECT_NEAR(shown.Green, tinted(0x00), 2);
    EXPECT_NEAR(shown.Blue, tinted(0xC0), 2);
    page = Render(document, {"--hide", "1"});
    EXPECT_EQ(PixelOf(page, kInsideX, kInsideY), kPageBackground);
}

struct BadOption {
    std::vector<std::string> Options;
    std::string Error;
};

TEST_F(RenderLooks, BadValuesAreRefusedAndNothingIsWritten) {
    const std::string document = Document("small.vtl", Version1);
    const std::vector<BadOption> cases{
        {{"--colour", "5=#ff0000"}, "--colour \\\"5=#ff0000\\\": the formula is named by its number, 1 to 4"},
        {{"--colour", "0=#ff0000"}, "--colour \\\"0=#ff0000\\\": the formula is named by its number, 1 to 4"},
        {{"--colour", "1=red"}, "--colour \\\"1=red\\\": the colour is written #rrggbb, such as #ff8000"},
        {{"--colour", "1=#ff00"}, "--colour \\\"1=#ff00\\\": the colour is written #rrggbb, such as #ff8000"},
        {{"--colour", "1#ff0000"}, "--colour \\\"1#ff0000\\\": write it N=#rrggbb"},
        {{"--hide", "x"}, "--hide \\\"x\\\": the formula is named by its number, 1 to 4"},
        {{"--hide", "12"}, "--hide \\\"12\\\": the formula is named by its number, 1 to 4"},
        {{"--hide"}, "Option --hide needs a value"},
    };
    for (const BadOption& c : cases) {
        std::vector<std::string> words{"render", document, File("bad.png")};
        words.insert(words.end(), c.Options.begin(), c.Options.end());
        const CliRun run = RunCli(words);
        EXPECT_EQ(run.Output, "{\"error\":\"" + c.Error + "\"}\n");
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(File("bad.png")))) << c.Error;
    }
}

}  // namespace
}  // namespace vantorel
