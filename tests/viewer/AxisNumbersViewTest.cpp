#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <memory>
#include <vector>

#include "export/ImagesToSave.h"
#include "platform/UserSettings.h"
#include "tests/viewer/MouseFixture.h"
#include "tests/viewer/PanelPixels.h"

namespace vantorel {
namespace {

constexpr TColor32 kWhite = 0xFFFFFFFF;
constexpr TColor32 kAxes = 0x00CCCCCC;
constexpr TColor32 kGrid = 0xFFEBEBEB;

// The unit circle over -2 < x < 2, -2 < y < 2: ticks every 0.5, 66 pixels
// apart, the axes crossing at (264, 264).
class AxisNumbersView : public MouseFixture {
protected:
    void SetUp() override {
        ForgetUserSetting(TUserSetting::AxisNumbersAndGrid);
        MouseFixture::SetUp();
        Draw("x^2+y^2-1");
    }

    static QAction* ItemOf(TVantorel2D& window) {
        for (QAction* menu : window.menuBar()->actions())
            if (menu->text() == "&View")
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == "Axis Numbers and Grid") return item;
        return nullptr;
    }

    // Pixels in the rectangle whose blue is darker than the axes': the
    // numbers' grey ink (the circle's colour is full blue).
    int InkIn(int left, int top, int right, int bottom) const {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) ink += (Panel().Pixel(x, y) & 0xFF) < 0xB0;
        return ink;
    }
};

TEST_F(AxisNumbersView, TheViewMenuItemIsOnAtFirstAndRemembered) {
    QAction* item = ItemOf(*Window);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(item->isChecked());

    auto second = std::make_unique<TVantorel2D>(Desktop, Random);
    EXPECT_FALSE(ItemOf(*second)->isChecked());
    ItemOf(*second)->trigger();
    EXPECT_TRUE(ItemOf(*std::make_unique<TVantorel2D>(Desktop, Random))->isChecked());
}

TEST_F(AxisNumbersView, LaysTheGridUnderTheAxesAndNumbersBesideThem) {
    // The grid lines at x = -1.5 and y = 1.5, and where they meet the axes.
    EXPECT_EQ(Panel().Pixel(66, 30), kGrid);
    EXPECT_EQ(Panel().Pixel(30, 66), kGrid);
    EXPECT_EQ(Panel().Pixel(66, 264), kAxes);
    EXPECT_EQ(Panel().Pixel(264, 66), kAxes);
    EXPECT_EQ(Panel().Pixel(30, 30), kWhite);
    // "-1.5" under the horizontal axis, right of its line; "1.5" left of the
    // vertical one, above its line.
    EXPECT_GT(InkIn(69, 266, 100, 282), 10);
    EXPECT_GT(InkIn(230, 50, 262, 64), 10);
    // No ink on a grid line or the pixels beside it.
    EXPECT_EQ(InkIn(65, 266, 68, 282), 0);
    EXPECT_EQ(InkIn(230, 65, 262, 68), 0);
    // Nothing at the crossing.
    EXPECT_EQ(InkIn(258, 258, 270, 270), 0);
}

TEST_F(AxisNumbersView, TurnedOffThePanelIsAsWithoutThem) {
    const std::vector<TColor32> numbered = PixelsOf(Panel());
    ItemOf(*Window)->trigger();
    const std::vector<TColor32> plain = PixelsOf(Panel());
    EXPECT_NE(plain, numbered);
    EXPECT_EQ(Panel().Pixel(66, 30), kWhite);
    EXPECT_EQ(InkIn(0, 0, kPanelSize, kPanelSize), 0);
    ItemOf(*Window)->trigger();
    EXPECT_EQ(PixelsOf(Panel()), numbered);
}

TEST_F(AxisNumbersView, FollowADragOfTheVerticalAxis) {
    EXPECT_GT(InkIn(230, 50, 262, 64), 10);
    Press(*Window->CurvesBox, 264, 6);
    Move(*Window->CurvesBox, 330, 100);
    Release(*Window->CurvesBox, 330, 100);
    EXPECT_EQ(Panel().Pixel(330, 30), kAxes);
    EXPECT_EQ(InkIn(230, 50, 262, 64), 0);
    EXPECT_GT(InkIn(296, 50, 328, 64), 10);
}

TEST_F(AxisNumbersView, FollowAPanOfTheDomain) {
    Press(*Window->CurvesBox, 200, 200, kCtrl);
    Move(*Window->CurvesBox, 233, 200, kCtrl);
    Release(*Window->CurvesBox, 233, 200);
    // x = -1.5 moved 33 pixels right with the domain.
    EXPECT_EQ(Panel().Pixel(99, 30), kGrid);
    EXPECT_EQ(Panel().Pixel(66, 30), kWhite);
}

}  // namespace
}  // namespace vantorel
