#include <gtest/gtest.h>

#include "export/ExportPage.h"
#include "export/PageStyle.h"

namespace vantorel {
namespace {

constexpr TBGRAPixel kGrid{235, 235, 235, 255};
constexpr TBGRAPixel kNumbers{112, 112, 112, 255};

// The page of the unit circle over -2 < x < 2, -2 < y < 2, without title
// or texts: its curves square starts at (6, 6), 1000 / 528 of the panel.
class PageAxisNumbers : public testing::Test {
protected:
    void Compose(bool numbers) {
        Drawing.Draw({-2, -2}, {2, 2}, "x^2+y^2-1");
        TPageSettings settings{"", {false, false}, ""};
        settings.AxisNumbers = numbers;
        Page.Compose(TPageInput{Drawing, {}, {}}, settings);
    }

    int Count(TBGRAPixel colour) const {
        int count = 0;
        for (int y = 6; y < 1006; ++y)
            for (int x = 6; x < 1006; ++x) count += Page.theBm->Pixel(x, y) == colour;
        return count;
    }

    TDrawing Drawing;
    TExportPage Page;
};

TEST_F(PageAxisNumbers, ScaleThePanelsGridAndNumbersOntoThePage) {
    Compose(true);
    // The grid lines at x = -1.5 and y = 1.5 (panel pixels 66), and the
    // axes over them.
    EXPECT_EQ(Page.theBm->Pixel(6 + 125, 60), kGrid);
    EXPECT_EQ(Page.theBm->Pixel(60, 6 + 125), kGrid);
    EXPECT_EQ(Page.theBm->Pixel(6 + 125, 6 + 500), kAxesColor);
    EXPECT_GT(Count(kNumbers), 50);
}

// The numbers stand beside their lines on the page as on the panel: the
// lines of x = -1.5 under the horizontal axis and of y = 1.5 left of the
// vertical one run clear past "-1.5" and "1.5".
TEST_F(PageAxisNumbers, LeaveTheGridLinesClear) {
    Compose(true);
    for (int y = 6 + 503; y < 6 + 540; ++y) EXPECT_EQ(Page.theBm->Pixel(6 + 125, y), kGrid) << y;
    for (int x = 6 + 440; x < 6 + 497; ++x) EXPECT_EQ(Page.theBm->Pixel(x, 6 + 125), kGrid) << x;
}

TEST_F(PageAxisNumbers, AreLeftOutUnlessChosen) {
    Compose(false);
    EXPECT_EQ(Page.theBm->Pixel(6 + 125, 60), kPageBackground);
    EXPECT_EQ(Count(kGrid), 0);
    EXPECT_EQ(Count(kNumbers), 0);
}

}  // namespace
}  // namespace vantorel
