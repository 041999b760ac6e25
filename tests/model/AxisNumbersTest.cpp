#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/AxisNumbers.h"

namespace vantorel {
namespace {

// Labels of 6 pixels a character, 10 high.
constexpr std::int32_t kCharWidth = 6;
constexpr std::int32_t kTextHeight = 10;

std::int32_t WidthOf(const std::string& text) { return kCharWidth * static_cast<std::int32_t>(text.size()); }

TDomainRecord DomainOf(DomainPoint minCorner, DomainPoint maxCorner, DomainPoint axesPoint) {
    return TDomainRecord(minCorner, maxCorner).WithAxesAt(axesPoint);
}

TAxisNumbers NumbersOf(const TDomainRecord& domain) { return PlaceAxisNumbers(domain, WidthOf, kTextHeight); }

const TAxisLabel* Find(const TAxisNumbers& numbers, const std::string& text) {
    for (const TAxisLabel& label : numbers.Labels)
        if (label.Text == text) return &label;
    return nullptr;
}

std::vector<std::string> Texts(const TAxisNumbers& numbers) {
    std::vector<std::string> texts;
    for (const TAxisLabel& label : numbers.Labels) texts.push_back(label.Text);
    return texts;
}

void ExpectBox(const TAxisNumbers& numbers, const std::string& text, const TLabelBox& box) {
    const TAxisLabel* label = Find(numbers, text);
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->Box.Left, box.Left) << text;
    EXPECT_EQ(label->Box.Top, box.Top) << text;
    EXPECT_EQ(label->Box.Right, box.Right) << text;
    EXPECT_EQ(label->Box.Bottom, box.Bottom) << text;
}

TEST(AxisNumbers, StandBesideTheAxesAndTheirTicks) {
    const TAxisNumbers numbers = NumbersOf(DomainOf({-2, -2}, {2, 2}, {0, 0}));
    EXPECT_EQ(numbers.Columns, (std::vector<double>{0, 66, 132, 198, 264, 330, 396, 462, 528}));
    EXPECT_EQ(numbers.Rows, (std::vector<double>{528, 462, 396, 330, 264, 198, 132, 66, 0}));
    // The zeros' ticks lie on the axes; beside the ticks at the right and top
    // edges there is no room.
    EXPECT_EQ(Texts(numbers), (std::vector<std::string>{"-2", "-1.5", "-1", "-0.5", "0.5", "1", "1.5", "-2", "-1.5",
                                                        "-1", "-0.5", "0.5", "1", "1.5"}));
    // x under the horizontal axis, starting just right of its tick.
    ExpectBox(numbers, "1", {399, 268, 405, 278});
    // y left of the vertical axis, just above its tick.
    const TAxisLabel& yHalf = numbers.Labels[11];
    EXPECT_EQ(yHalf.Text, "0.5");
    EXPECT_EQ(yHalf.Box.Left, 261 - 18);
    EXPECT_EQ(yHalf.Box.Right, 261);
    EXPECT_EQ(yHalf.Box.Bottom, 196);
}

TEST(AxisNumbers, GoToThePanelsEdgesWhenTheAxesAreOutOfView) {
    const TAxisNumbers numbers = NumbersOf(DomainOf({1, 10}, {3, 30}, {-1, -1}));
    // x along the bottom edge, y along the left edge.
    ExpectBox(numbers, "2", {264 + 3, 516, 264 + 9, 526});
    ExpectBox(numbers, "25", {2, 120, 2 + 12, 130});
}

TEST(AxisNumbers, MoveToTheOtherSideOfAnAxisNearAnEdge) {
    // 400 and 200 pixels a unit; the horizontal axis 6 pixels above the
    // bottom, the vertical one 5 right of the left edge.
    const TDomainRecord domain = DomainOf({-0.05, -0.08}, {1.27, 2.56}, {-0.0375, -0.05});
    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint());
    ASSERT_EQ(axes, (TPoint{5, kPanelSize - 6}));
    const TAxisNumbers numbers = NumbersOf(domain);
    // Just above the axis runs the row of y = 0: the x numbers stand a band higher.
    ASSERT_EQ(domain.FromDomainToPanel({0, 0}).Y, axes.Y - 10);
    ExpectBox(numbers, "0.6", {263, axes.Y - 3 - 24, 263 + 18, axes.Y - 3 - 14});
    // And the column of x = 0 runs just right of the vertical axis.
    ASSERT_EQ(domain.FromDomainToPanel({0, 0}).X, axes.X + 15);
    ExpectBox(numbers, "1.5", {axes.X + 26, 200, axes.X + 26 + 18, 210});
}

// A grid row just under the horizontal axis would run through the x
// numbers there: they go above the axis instead.
TEST(AxisNumbers, KeepTheirBandClearOfTheGridRows) {
    // The horizontal axis at y = 0.05, 7 pixels above the row of y = 0.
    const TAxisNumbers numbers = NumbersOf(DomainOf({-2, -2}, {2, 2}, {0, 0.05}));
    ExpectBox(numbers, "1", {399, 257 - 3 - 10, 405, 257 - 3});
}

// Deep in a zoom the labels grow longer than the room between ticks: the
// ticks step further apart, to rounder values, and each one is labelled.
TEST(AxisNumbers, StepFurtherApartWhereLabelsWouldCrowd) {
    const double min = 1.00000001;
    const double max = 1.00000088;
    const TAxisNumbers numbers = NumbersOf(DomainOf({min, -2}, {max, 2}, {min, 0}));
    // Steps of 1e-7 would stand 60.7 pixels apart, but "1.0000001" takes 54
    // and the room on either side 7.
    // That of 1.0000008 would run out of the panel.
    EXPECT_EQ(Texts(numbers), (std::vector<std::string>{"1.0000002", "1.0000004", "1.0000006", "-2", "-1.5", "-1",
                                                        "-0.5", "0.5", "1", "1.5"}));
    EXPECT_EQ(numbers.Columns.size(), 4u);
}

std::int32_t Pixel(double position) { return static_cast<std::int32_t>(std::nearbyint(position)); }

bool Overlap(const TLabelBox& a, const TLabelBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Domains of many sizes and shapes, with the axes at the origin, dragged
// about or out of view: the labels stay in the panel, apart from each other,
// off both axes (and so off their crossing) and off every grid line, and
// some are shown.
TEST(AxisNumbers, NeverOverlapEachOtherTheAxesOrTheGrid) {
    std::int32_t checked = 0;
    for (double width = 1e-6; width <= 1e6; width *= 3.3)
        for (const double aspect : {0.3, 1.0, 2.7})
            for (const double shift : {-0.5, -0.1, 0.2, 40.0})
                for (const DomainPoint axesAt : {DomainPoint{0.5, 0.5}, DomainPoint{0.01, 0.5}, DomainPoint{0.5, 0.99},
                                                 DomainPoint{0.02, 0.985}, DomainPoint{-1, 0.3}, DomainPoint{0.7, 2}}) {
                    const double height = width * aspect;
                    const DomainPoint min{shift * width, shift * height};
                    const TDomainRecord domain = DomainOf(
                        min, {min[0] + width, min[1] + height},
                        {min[0] + axesAt[0] * width, min[1] + (1 - axesAt[1]) * height});
                    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint());
                    const TAxisNumbers numbers = NumbersOf(domain);
                    ASSERT_GE(numbers.Labels.size(), 4u) << width << " " << aspect << " " << shift;
                    for (std::size_t a = 0; a < numbers.Labels.size(); ++a) {
                        const TLabelBox& box = numbers.Labels[a].Box;
                        // No row of the grid touches a label, and no column an x
                        // label. (A y label may be crossed by a column when the
                        // axis has none free beside it.)
                        for (const double row : numbers.Rows)
                            ASSERT_FALSE(box.Top - 1 <= Pixel(row) && Pixel(row) <= box.Bottom)
                                << numbers.Labels[a].Text << " " << width << " " << aspect << " " << shift;
                        for (const double column : numbers.Columns) {
                            const bool crossed = box.Left - 1 <= Pixel(column) && Pixel(column) <= box.Right;
                            ASSERT_FALSE(crossed && a < numbers.XLabels)
                                << numbers.Labels[a].Text << " " << width << " " << aspect << " " << shift;
                        }
                        ASSERT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= kPanelSize && box.Bottom <= kPanelSize);
                        ASSERT_FALSE(box.Left <= axes.X && axes.X < box.Right) << numbers.Labels[a].Text;
                        ASSERT_FALSE(box.Top <= axes.Y && axes.Y < box.Bottom) << numbers.Labels[a].Text;
                        for (std::size_t b = a + 1; b < numbers.Labels.size(); ++b)
                            ASSERT_FALSE(Overlap(box, numbers.Labels[b].Box))
                                << numbers.Labels[a].Text << " " << numbers.Labels[b].Text;
                    }
                    ++checked;
                }
    EXPECT_GT(checked, 700);
}

}  // namespace
}  // namespace vantorel
