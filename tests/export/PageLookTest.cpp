#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "export/ExportPage.h"
#include "export/PageStyle.h"
#include "model/FunctionColors.h"

namespace vantorel {
namespace {

// How the page looks: its background, its text and its curves.
class PageLookTest : public testing::Test {
protected:
    void Compose(const TPageSettings& settings) { Page.Compose(Input, settings); }
    const TPageBitmap& Bitmap() const { return *Page.theBm; }

    TDrawing Drawing;
    TPageInput Input{Drawing, {}, {"-2", "2", "-2", "2"}};
    TExportPage Page;
};

struct BackgroundCase {
    const char* Name;
    bool Transparent;
    QRgb Corner;
};

class BackgroundTest : public PageLookTest, public testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, WrittenPngHasTheChosenBackground) {
    const BackgroundCase& c = GetParam();
    Drawing.Draw({-2, -2}, {2, 2}, "x^2+y^2-1");
    QTemporaryDir folder;
    const std::string name = QDir(folder.path()).filePath("page.png").toStdString();
    Page.Write(name, Input, {"Title", {true, false}, "", c.Transparent});

    const QImage page = QImage(QString::fromStdString(name)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(page.size(), QSize(kPageWidth, Page.PageHeight()));
    // A corner, the middle of the curves area and the band under the texts.
    for (const QPoint& at : {QPoint(0, 0), QPoint(300, 600), QPoint(500, page.height() - 5)})
        EXPECT_EQ(page.pixel(at), c.Corner) << at.x() << "," << at.y();
    // The frame and the text are drawn over it either way.
    EXPECT_EQ(page.pixel(4, Page.CurvesRect.Top + 100), qRgba(100, 100, 100, 255));
}

INSTANTIATE_TEST_SUITE_P(Pages, BackgroundTest,
                         testing::Values(BackgroundCase{"WhiteByDefault", false, qRgba(255, 255, 255, 255)},
                                         BackgroundCase{"Transparent", true, qRgba(0, 0, 0, 0)}),
                         [](const testing::TestParamInfo<BackgroundCase>& testCase) { return testCase.param.Name; });

// The columns of the pixels in rows top .. bottom - 1 that are not white.
std::pair<int, int> InkColumns(const TPageBitmap& page, int top, int bottom) {
    int left = page.Width();
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (page.Pixel(x, y) != TBGRAPixel{255, 255, 255, 255}) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(PageLookTest, TextIsAntialiasedAndTheWidestLinesStayInTheirWidth) {
    Drawing.Draw({-2, -2}, {2, 2}, "x");
    // Wide letters and no spaces or operators to break at: lines are cut
    // where the next letter would overflow, so that they come out as wide
    // as the width allows.
    std::string text;
    for (int k = 0; k < 60; ++k) text += "WMW";
    Compose({text, {false, true}, text});

    const TextBlock& title = Page.TextBlocks[0];
    ASSERT_GE(title.Lines.size(), 2u);
    EXPECT_GT(title.Width, 950);
    EXPECT_LE(title.Width, 1000);
    const TextBlock& below = Page.TextBlocks[1];
    ASSERT_GE(below.Lines.size(), 2u);

    std::vector<int> greys;
    // Each line's ink lies within the line's measured width, centred on the page.
    const auto expectInside = [&](const TextBlock& block, std::size_t k, int top) {
        TPageText fonts;
        fonts.SetFont({kPageFont.Name, block.FontHeight, &block == &title, true});
        const int width = fonts.TextWidth(block.Lines[k]);
        const int left = static_cast<int>(std::nearbyint((kPageWidth - width) * 0.5));
        const int bottom = std::min(top + block.LineHeight, Bitmap().Height());
        const auto [inkLeft, inkRight] = InkColumns(Bitmap(), top, bottom);
        // Antialiased edges may reach a pixel beyond the glyphs' advances,
        // never farther, and never out of the width texts are laid out to.
        EXPECT_GE(inkLeft, left - 1) << "line " << k;
        EXPECT_LE(inkRight, left + width) << "line " << k;
        EXPECT_GE(inkLeft, 6);
        EXPECT_LT(inkRight, 1006);
        for (int y = top; y < bottom; ++y)
            for (int x = inkLeft; x <= inkRight; ++x) greys.push_back(Bitmap().Pixel(x, y).Green);
    };
    for (std::size_t k = 0; k < title.Lines.size(); ++k)
        expectInside(title, k, title.LineHeight / 2 + static_cast<int>(k) * title.LineHeight);
    for (std::size_t k = 0; k < below.Lines.size(); ++k)
        expectInside(below, k, Page.CurvesRect.Bottom + static_cast<int>(k + 1) * below.LineHeight);

    // Black stems and grey edges between them and the white page.
    EXPECT_GT(std::count(greys.begin(), greys.end(), 0), 100);
    EXPECT_GT(std::count_if(greys.begin(), greys.end(), [](int g) { return g > 40 && g < 215; }), 100);
}

TEST_F(PageLookTest, WiresLaidOverEachOtherLookLikeOneWire) {
    // Lines through the middle of a page pixel (443.5): their edges cover
    // half a pixel, and a stretch drawn twice would come out darker.
    Drawing.Draw({-2, -2}, {2, 2}, "y-0.25;x+0.25");
    Compose({"", {false, false}, ""});
    const TPageBitmap once = *Page.theBm;

    for (std::int32_t i = 1; i <= 2; ++i) {
        WireArray& curve = Drawing.StoreToFill().Curve(i);
        const std::int32_t count = curve.Last;
        curve.Wires.resize(2 * (count + 1) + 1);
        for (std::int32_t j = 0; j <= count; ++j) curve.Wires[++curve.Last] = curve.Wires[j];
    }
    Compose({"", {false, false}, ""});

    int largest = 0;
    for (int y = Page.CurvesRect.Top; y < Page.CurvesRect.Bottom; ++y)
        for (int x = Page.CurvesRect.Left; x < Page.CurvesRect.Right; ++x) {
            const TBGRAPixel a = once.Pixel(x, y);
            const TBGRAPixel b = Bitmap().Pixel(x, y);
            largest = std::max({largest, std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
        }
    // Only the rounding of the merged outline may differ.
    EXPECT_LE(largest, 8);
}

TEST_F(PageLookTest, TracedLineIsDrawnWithoutGaps) {
    // Drawn as two wires that meet at x = 0, as the tracer leaves a line
    // that a tile border or an undefined point splits.
    Drawing.Draw({-2, -2}, {2, 2}, "y-x/2");
    Drawing.StoreToFill().InitializeCurves(false, 1);
    for (int wire = 0; wire < 2; ++wire)
        for (int n = 0; n <= 20; ++n) {
            const double x = -2 + 2 * wire + n * 0.1;
            Drawing.StoreToFill().RecordNode(1, {x, x / 2}, n == 0 ? 1 : 0);
        }
    ASSERT_EQ(Drawing.Store().Curve(1).Last, 1);
    Compose({"", {false, false}, ""});
    // Page column x has the line's centre at row 506 - (x - 506) / 2.
    const TPageRect area = Page.CurvesRect;
    for (int x = area.Left + 2; x < area.Right - 2; ++x) {
        const int row = static_cast<int>(std::lround(506 - (x - 506) / 2.0));
        const int darkest = std::min({Bitmap().Pixel(x, row - 1).Green, Bitmap().Pixel(x, row).Green,
                                      Bitmap().Pixel(x, row + 1).Green});
        EXPECT_LT(darkest, 60) << x << "," << row;
    }
}

}  // namespace
}  // namespace vantorel
