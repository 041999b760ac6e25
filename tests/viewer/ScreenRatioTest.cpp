#include <cmath>

#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"
#include "model/MeterScale.h"

namespace vantorel {
namespace {

class ScreenRatio : public WindowFixture {};

// Whatever the screen's ratio (the test runs at 1, and again with Qt's
// scale factor at 2), the back buffers have it, and the panel shows its
// buffer pixel for pixel.
TEST_F(ScreenRatio, PanelAndMetersHaveTheScreensDevicePixelRatio) {
    Draw("x^2+y^2-1");
    const QImage shown = Window->CurvesBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = Window->devicePixelRatioF();
    const auto pixels = [ratio](int size) { return static_cast<int>(std::ceil(size * ratio)); };
    ASSERT_EQ(Panel().Ratio(), ratio);
    ASSERT_EQ(Panel().Width(), pixels(kPanelSize));
    const TBitmap32& meter = Window->ParamMeter({1, 1}).Buffer;
    EXPECT_EQ(meter.Ratio(), ratio);
    EXPECT_EQ(meter.Width(), pixels(kMeterWidth));
    EXPECT_EQ(meter.Height(), pixels(kMeterHeight));

    ASSERT_EQ(shown.size(), QSize(Panel().Width(), Panel().Height()));
    std::vector<TColor32> shownPixels;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) shownPixels.push_back(shown.pixel(x, y));
    std::vector<TColor32> buffer = PixelsOf(Panel());
    for (TColor32& pixel : buffer) pixel |= 0xFF000000;
    EXPECT_EQ(shownPixels, buffer);
}

}  // namespace
}  // namespace vantorel
