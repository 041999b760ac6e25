#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <string>
#include <vector>

#include "export/ExportPage.h"
#include "model/FunctionColors.h"
#include "model/RegionShade.h"

namespace vantorel {
namespace {

// The page of a disc x^2 + y^2 < 1 and the region right of sqrt(x) = y's
// curve where it is defined, on -2..2.
class RegionPageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        Drawing.Draw({-2, -2}, {2, 2}, "x^2+y^2<1;sqrt(x)>=y");
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }

    QImage WrittenPng() {
        Page.Write(File("page.png"), Input, Settings);
        return QImage(QString::fromStdString(File("page.png"))).convertToFormat(QImage::Format_ARGB32);
    }

    // The page pixel over the domain point.
    std::pair<int, int> PageAt(double x, double y) const {
        const TPageRect& area = Page.CurvesRect;
        const double size = area.Right - area.Left;
        return {static_cast<int>(area.Left + (x + 2) / 4 * size), static_cast<int>(area.Top + (2 - y) / 4 * size)};
    }

    QTemporaryDir Folder;
    TDrawing Drawing;
    TPageInput Input{Drawing, {}, {"-2", "2", "-2", "2"}};
    TPageSettings Settings{"", {true, false}, ""};
    TExportPage Page;
};

// A channel of the colour laid at the tint's strength over white.
int Tinted(std::uint8_t channel, int times = 1) {
    double shown = 255;
    for (int n = 0; n < times; ++n) shown += (channel - shown) * kRegionTintAlpha / 255.0;
    return static_cast<int>(std::lround(shown));
}

bool IsTint(QRgb pixel, TBGRAPixel colour, int times = 1) {
    return std::abs(qRed(pixel) - Tinted(colour.Red, times)) <= 3 &&
           std::abs(qGreen(pixel) - Tinted(colour.Green, times)) <= 3 &&
           std::abs(qBlue(pixel) - Tinted(colour.Blue, times)) <= 3;
}

TEST_F(RegionPageTest, PngShadesEachRegionWhereItHoldsAndNowhereElse) {
    const QImage png = WrittenPng();
    const auto [discX, discY] = PageAt(-0.3, 0.4);
    EXPECT_TRUE(IsTint(png.pixel(discX, discY), FunctionColorBGRA[1])) << std::hex << png.pixel(discX, discY);
    // Where sqrt is not defined nothing is shaded.
    const auto [leftX, leftY] = PageAt(-1.5, -1.5);
    EXPECT_EQ(png.pixel(leftX, leftY), 0xFFFFFFFFu);
    const auto [rightX, rightY] = PageAt(1.5, -1.5);
    EXPECT_TRUE(IsTint(png.pixel(rightX, rightY), FunctionColorBGRA[2]));
    // Both regions hold at (0.5, -0.5): their tints lie over each other.
    const auto [bothX, bothY] = PageAt(0.5, -0.5);
    EXPECT_FALSE(IsTint(png.pixel(bothX, bothY), FunctionColorBGRA[1]));
    EXPECT_FALSE(IsTint(png.pixel(bothX, bothY), FunctionColorBGRA[2]));
    EXPECT_NE(png.pixel(bothX, bothY), 0xFFFFFFFFu);
}

TEST_F(RegionPageTest, SvgHoldsEachRegionAsOneFilledPathAndTheInequalityAsTyped) {
    Page.Write(File("page.svg"), Input, Settings);
    QFile file(QString::fromStdString(File("page.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<double> opacities;
    std::vector<std::string> texts;
    std::vector<double> groupOpacity;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == u"g") {
                const QString opacity = attributes.value("fill-opacity").toString();
                groupOpacity.push_back(opacity.isEmpty() ? 1.0 : opacity.toDouble());
            } else if (xml.name() == u"path" && groupOpacity.back() < 1.0) {
                opacities.push_back(groupOpacity.back());
            } else if (xml.name() == u"text") {
                texts.push_back(xml.readElementText().toStdString());
            }
        } else if (xml.isEndElement() && xml.name() == u"g") {
            groupOpacity.pop_back();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(opacities.size(), 2u);
    for (const double opacity : opacities) EXPECT_NEAR(opacity, kRegionTintAlpha / 255.0, 0.01);
    for (const std::string line : {"     x^2+y^2<1", "     sqrt(x)>=y"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
}

TEST_F(RegionPageTest, PdfShadesTheRegionsAsThePngPageDoes) {
    const QImage png = WrittenPng();
    Page.Write(File("page.pdf"), Input, Settings);
    QProcess process;
    process.start("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(File("page.pdf")),
                               QString::fromStdString(File("pdf"))});
    ASSERT_TRUE(process.waitForFinished(60000) && process.exitCode() == 0) << "pdftoppm could not rasterise the page";
    const QImage pdf = QImage(QString::fromStdString(File("pdf.png"))).convertToFormat(QImage::Format_ARGB32);
    for (const auto& [x, y] : {PageAt(-0.3, 0.4), PageAt(-1.5, -1.5), PageAt(1.5, -1.5), PageAt(0.5, -0.5)}) {
        const QRgb a = png.pixel(x, y);
        const QRgb b = pdf.pixel(x, y);
        EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 9)
            << x << "," << y;
    }
}

}  // namespace
}  // namespace vantorel
