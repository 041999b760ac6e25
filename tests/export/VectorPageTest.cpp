#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

#include "common/Error.h"
#include "export/ExportPage.h"
#include "model/FunctionColors.h"

namespace vantorel {
namespace {

constexpr const char* kTitle = "Two circles and a line";

// The page of three formulas with every text, written as SVG, PDF or PNG.
class VectorPageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        // Two circles about the origin, of radius 1 and 1.5, and a line through it, all crossing
        // the square from -2 to 2.
        Drawing.Draw({-2, -2}, {2, 2}, "x^2+y^2-1;x^2+y^2-2.25;y-x/2");
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }
    void Write(const std::string& name) { Page.Write(name, Input, Settings); }

    QTemporaryDir Folder;
    // Members are initialised in the order of declaration, so Drawing has to stand above Input,
    // which is built from it.
    TDrawing Drawing;
    TPageInput Input{Drawing, {}, {"-2", "2", "-2", "2"}};
    TPageSettings Settings{kTitle, {true, true}, "Below the curves"};
    TExportPage Page;
};

// "#rrggbb" of a page colour, as SVG writes it.
std::string SvgColour(TBGRAPixel color) {
    // Room for the hash sign, six hex digits and the closing zero. Red 255, green 0 and blue 16
    // give "#ff0010".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.Red, color.Green, color.Blue);
    return text;
}

// A length in millimetres at 96 pixels to the inch.
double Pixels(const QString& millimetres) { return millimetres.chopped(2).toDouble() * 96.0 / 25.4; }

TEST_F(VectorPageTest, SvgHoldsOnePathGroupPerFormulaAndTheTextsAsText) {
    const std::string name = File("page.svg");
    Write(name);

    QFile file(QString::fromStdString(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<std::string, int> pathGroupsByColour;
    std::vector<std::string> texts;
    // A stack of the fills of the groups that are open at this point of the document. A path
    // counts for the innermost one, so each path must lie inside a group.
    std::vector<std::string> groupFills;
    double width = 0;
    double height = 0;
    QString viewBox;
    while (!xml.atEnd()) {
        // The reader moves one token a round; the else branch below looks at this same token.
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == u"svg") {
                // Pixels cuts off a two-letter unit before converting: 254mm would be 254 * 96 /
                // 25.4 = 960 pixels.
                width = Pixels(attributes.value("width").toString());
                height = Pixels(attributes.value("height").toString());
                viewBox = attributes.value("viewBox").toString();
            } else if (xml.name() == u"g") {
                groupFills.push_back(attributes.value("fill").toString().toStdString());
            } else if (xml.name() == u"path") {
                ++pathGroupsByColour[groupFills.back()];
            } else if (xml.name() == u"text") {
                // This reads on past the closing tag of the text element, so the loop never meets
                // that tag.
                texts.push_back(xml.readElementText().toStdString());
            }
        } else if (xml.isEndElement() && xml.name() == u"g") {
            groupFills.pop_back();
        }
    }
    // The loop also ends on malformed XML, and this check tells that from a true end of the
    // document.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    EXPECT_NEAR(width, kPageWidth, 0.01);
    EXPECT_NEAR(height, Page.PageHeight(), 0.01);
    EXPECT_EQ(viewBox, QString("0 0 %1 %2").arg(kPageWidth).arg(Page.PageHeight()));
    for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(pathGroupsByColour[SvgColour(FunctionColorBGRA[i])], 1) << i;
    // Together with the loop above, this rules out paths in any other fill.
    EXPECT_EQ(pathGroupsByColour.size(), 3u);
    // The formula lines are looked up with their leading blanks, since the indent is part of the
    // text.
    for (const std::string& line : {std::string(kTitle), std::string("     x^2+y^2-1 = 0"), std::string("     y-x/2 = 0"),
                                    std::string("-2  <  x  <  2 ,     -2  <  y  <  2"), std::string("Below the curves")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
}

// The page rasterised by poppler at a pixel a page pixel.
QImage RasterisedPdf(const std::string& pdf, const std::string& stem) {
    QProcess process;
    // At 96 dots to the inch a page pixel becomes one image pixel. With -singlefile the output is
    // the stem plus .png, without a page number.
    process.start("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(pdf),
                               QString::fromStdString(stem)});
    // A tool that is absent, hangs for a minute or reports failure gives a null image, which the
    // caller asserts against.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QImage(QString::fromStdString(stem) + ".png").convertToFormat(QImage::Format_ARGB32);
}

// Pixels mostly in the colour: within reach of it and far from white.
bool Shows(const QImage& image, int x, int y, TBGRAPixel color) {
    // The three channel differences are added up. For pure red, white is 255 + 255 = 510 away and
    // does not count, while an edge pixel of (255, 90, 90) is 180 away and does.
    const QRgb pixel = image.pixel(x, y);
    return std::abs(qRed(pixel) - color.Red) + std::abs(qGreen(pixel) - color.Green) +
               std::abs(qBlue(pixel) - color.Blue) < 200;
}

// Allows a shift of one pixel in any direction, as two renderers may smooth an edge differently.
// The point must lie at least one pixel inside the image.
bool ShowsNear(const QImage& image, int x, int y, TBGRAPixel color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Shows(image, x + dx, y + dy, color)) return true;
    return false;
}

TEST_F(VectorPageTest, PdfShowsTheCurvesWhereThePngPageHasThem) {
    Write(File("page.png"));
    Write(File("page.pdf"));
    const QImage png = QImage(QString::fromStdString(File("page.png"))).convertToFormat(QImage::Format_ARGB32);
    const QImage pdf = RasterisedPdf(File("page.pdf"), File("pdf"));
    ASSERT_FALSE(pdf.isNull()) << "pdftoppm (poppler-utils) could not rasterise the page";
    // PDF pages are whole points high: up to one pixel more.
    ASSERT_EQ(pdf.width(), png.width());
    ASSERT_GE(pdf.height(), png.height());
    ASSERT_LE(pdf.height(), png.height() + 1);

    const TPageRect area = Page.CurvesRect;
    for (std::int32_t i = 1; i <= 3; ++i) {
        const TBGRAPixel color = FunctionColorBGRA[i];
        int shown = 0;
        // Starting one pixel inside the rectangle keeps the neighbours that ShowsNear reads within
        // it.
        for (int y = area.Top + 1; y < area.Bottom - 1; ++y)
            for (int x = area.Left + 1; x < area.Right - 1; ++x) {
                if (Shows(png, x, y, color)) {
                    ++shown;
                    ASSERT_TRUE(ShowsNear(pdf, x, y, color)) << "formula " << i << " at " << x << "," << y;
                }
                // The comparison runs both ways: the test above finds curve parts lost from the
                // PDF, this one finds parts that the PDF adds.
                if (Shows(pdf, x, y, color)) {
                    ASSERT_TRUE(ShowsNear(png, x, y, color)) << "formula " << i << " at " << x << "," << y;
                }
            }
        // Without a least number of curve pixels, two blank pages would pass.
        EXPECT_GT(shown, 1000) << "formula " << i;
    }
}

TEST_F(VectorPageTest, PdfTextCanBeSearched) {
    Write(File("page.pdf"));
    QProcess process;
    // The dash sends the text to standard output, which is read after the process has ended.
    process.start("pdftotext", {QString::fromStdString(File("page.pdf")), "-"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string text = process.readAllStandardOutput().toStdString();
    for (const char* line : {kTitle, "x^2+y^2-1 = 0", "Below the curves"}) EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(VectorPageTest, PageThatCannotBeWrittenFailsAndLeavesNothing) {
    // The folder named missing is never created, so the writes must throw; the check below also
    // catches a folder or partial file left behind.
    for (const char* name : {"missing/page.svg", "missing/page.pdf", "missing/page.SVG"}) {
        EXPECT_THROW(Write(File(name)), Error) << name;
    }
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace vantorel
