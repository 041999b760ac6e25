/*
 * Checks that Edit > Copy Picture puts the panel on the clipboard pixel for pixel, and at the
 * device resolution when the pixel ratio is not 1.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "tests/viewer/MenuItems.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class CopyPicture : public WindowFixture {};

TEST_F(CopyPicture, PutsThePanelsPixelsOnTheClipboard) {
    Draw("x^2+y^2-1");
    // Emptied first, so that an image left from earlier cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    MenuItem(*Window, {"Edit", "Copy Picture"}).trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(kPanelSize, kPanelSize));
    std::vector<TColor32> pixels;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x) pixels.push_back(copied.pixel(x, y));
    // The axes' alpha byte is not shown, nor copied.
    std::vector<TColor32> shown = PixelsOf(Panel());
    // An RGB32 image reads back with alpha 0xFF, so the axes' 0x00CCCCCC has to become 0xFFCCCCCC
    // before the two can match.
    for (TColor32& pixel : shown) pixel |= 0xFF000000;
    EXPECT_EQ(pixels, shown);
}

TEST_F(CopyPicture, CopiesAtTheScreensDevicePixelRatio) {
    Window->CurvesBox->SetDevicePixelRatio(2.0);
    Window->CopyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(2 * kPanelSize, 2 * kPanelSize));
}

}  // namespace
}  // namespace vantorel
