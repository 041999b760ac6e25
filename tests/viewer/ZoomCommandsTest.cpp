#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/FieldValue.h"
#include "tests/viewer/MenuItems.h"
#include "tests/viewer/MouseFixture.h"

namespace vantorel {
namespace {

// A window that has drawn the unit circle over -2..2.
class ZoomCommands : public MouseFixture {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        Draw("x^2+y^2-1");
        Unmodify();
    }

    TPaintBox32& Box() { return *Window->CurvesBox; }

    // The values of xMin, xMax, yMin, yMax as their fields show them.
    std::array<double, 4> Bounds() const {
        std::array<double, 4> bounds{};
        const std::array<std::string, 4> texts = DomainTexts();
        for (std::size_t n = 0; n < 4; ++n) bounds[n] = FieldValue(texts[n]);
        return bounds;
    }

    void ExpectBounds(const std::array<double, 4>& expected, double tolerance = 1e-12) const {
        const std::array<double, 4> bounds = Bounds();
        for (std::size_t n = 0; n < 4; ++n) EXPECT_NEAR(bounds[n], expected[n], tolerance) << n;
    }

    void Trigger(const QString& caption) { MenuItem(*Window, {"View", caption}).trigger(); }
};

struct BoxCase {
    const char* Name;
    TMouseButton Button;
    TShiftState Keys;
};

class ZoomBoxDrag : public ZoomCommands, public ::testing::WithParamInterface<BoxCase> {};

// The rectangle shows while it is dragged, becomes the view on release, and
// is one step of the history.
TEST_P(ZoomBoxDrag, ShowsTheRectangleAndZoomsToItOnRelease) {
    const std::array<double, 4> before = Bounds();
    Press(Box(), 132, 330, GetParam().Keys, GetParam().Button);
    Move(Box(), 300, 200, GetParam().Keys);
    Move(Box(), 396, 132, GetParam().Keys);
    // The outline runs along the rectangle's sides; the view has not moved.
    EXPECT_EQ(Panel().Pixel(250, 132) & 0xFFFFFF, 0x505050u);
    EXPECT_EQ(Panel().Pixel(132, 250) & 0xFFFFFF, 0x505050u);
    ExpectBounds(before);
    Release(Box(), 396, 132, GetParam().Button);
    ExpectBounds({-1, 1, -0.5, 1});
    EXPECT_NE(Panel().Pixel(250, 132) & 0xFFFFFF, 0x505050u);
    EXPECT_TRUE(Window->Workspace.Modified());
    Window->Undo();
    ExpectBounds(before);
}

INSTANTIATE_TEST_SUITE_P(Drags, ZoomBoxDrag,
                         ::testing::Values(BoxCase{"RightButton", TMouseButton::Right, {false, false, false}},
                                           BoxCase{"CtrlShiftLeft", TMouseButton::Left, kCtrlShift}),
                         [](const ::testing::TestParamInfo<BoxCase>& testCase) { return std::string(testCase.param.Name); });

TEST_F(ZoomCommands, AClickOfTheRightButtonZoomsNothing) {
    const std::array<double, 4> before = Bounds();
    Press(Box(), 200, 200, kNoKeys, TMouseButton::Right);
    Move(Box(), 202, 201, kNoKeys);
    Release(Box(), 202, 201, TMouseButton::Right);
    ExpectBounds(before);
    EXPECT_FALSE(Window->Workspace.Modified());
}

// Zoom to Fit and Standard View are view steps, each undone on its own.
TEST_F(ZoomCommands, FitAndStandardViewAreStepsOfTheHistory) {
    Trigger("Zoom to Fit");
    // The circle with a twentieth of margin, within a pixel of its vertices.
    ExpectBounds({-1.1, 1.1, -1.1, 1.1}, 0.01);
    Trigger("Standard View");
    ExpectBounds({-10, 10, -10, 10});
    Window->Undo();
    ExpectBounds({-1.1, 1.1, -1.1, 1.1}, 0.01);
    Window->Undo();
    ExpectBounds({-2, 2, -2, 2});
}

// The lock squares the view at once and holds through a zoom drag; it is
// saved with the document, opens with it, and Undo takes it back.
TEST_F(ZoomCommands, EqualScalesLockTheViewAndAreKeptInTheDocument) {
    Window->xMaxEdit->SetText("6");
    Draw("x^2+y^2-1");
    ExpectBounds({-2, 6, -2, 2});
    QAction& lock = MenuItem(*Window, {"View", "Equal Scales (1:1)"});
    lock.trigger();
    EXPECT_TRUE(lock.isChecked());
    ExpectBounds({-2, 6, -4, 4});
    Press(Box(), 200, 200, kShift);
    Move(Box(), 230, 200, kShift);
    Release(Box(), 230, 200);
    const std::array<double, 4> zoomed = Bounds();
    EXPECT_DOUBLE_EQ(zoomed[1] - zoomed[0], zoomed[3] - zoomed[2]);
    EXPECT_LT(zoomed[1] - zoomed[0], 8.0);

    const std::string document = Folder.File("locked.vtl");
    Window->Workspace.SaveAs(document);
    Window->Undo();
    Window->Undo();
    EXPECT_FALSE(lock.isChecked());
    ExpectBounds({-2, 6, -2, 2});
    ASSERT_TRUE(Window->Workspace.Open(document));
    EXPECT_TRUE(lock.isChecked());
    EXPECT_TRUE(Window->Workspace.EqualScales());

    // Locked, a Draw shows the typed domain widened, in its fields.
    Window->yMaxEdit->SetText("1");
    Window->yMinEdit->SetText("-1");
    Window->xMinEdit->SetText("-2");
    Window->xMaxEdit->SetText("2");
    Draw("x^2+y^2-1");
    ExpectBounds({-2, 2, -2, 2});
}

}  // namespace
}  // namespace vantorel
