#include "tests/viewer/WindowFixture.h"
#include "model/MeterScale.h"

namespace vantorel {
namespace {

constexpr TColor32 kCursorGrey = 0xFF7F7F7F;
constexpr TColor32 kMeterBackground = 0xFFFFE8B0;

class MeterRatio : public WindowFixture {};

// The cursor, two meter columns over rows 2..12, covers four device
// columns over rows 4..25.
TEST_F(MeterRatio, MeterIsDrawnAgainAtTwiceTheDevicePixels) {
    const TParamAddress p{1, 1};
    TPaintBox32& meter = Window->ParamMeter(p);
    meter.SetDevicePixelRatio(2.0);
    const TBitmap32& buffer = meter.Buffer;
    ASSERT_EQ(buffer.Width(), 2 * kMeterWidth);
    ASSERT_EQ(buffer.Height(), 2 * kMeterHeight);
    // MeterPos still counts meter columns, so a cursor at column 98 covers device columns 196 to
    // 199.
    const int left = 2 * Window->MeterPos(p);
    for (int x = left; x < left + 4; ++x) {
        EXPECT_EQ(buffer.Pixel(x, 4), kCursorGrey) << x;
        EXPECT_EQ(buffer.Pixel(x, 25), kCursorGrey) << x;
        EXPECT_EQ(buffer.Pixel(x, 3), kMeterBackground) << x;
        EXPECT_EQ(buffer.Pixel(x, 26), kMeterBackground) << x;
    }
    EXPECT_EQ(buffer.Pixel(left - 1, 8), kMeterBackground);
    EXPECT_EQ(buffer.Pixel(left + 4, 8), kMeterBackground);
}

}  // namespace
}  // namespace vantorel
