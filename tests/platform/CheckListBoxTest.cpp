/*
 * Sends real mouse and key events to a list of two items and checks both the marks and the click
 * events they raise. The handler also records the mark it finds, which shows whether the mark was
 * turned over before the event.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "platform/CheckListBox.h"

namespace vantorel {
namespace {

class CheckListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        Box.OnItemClick = [this](std::int32_t index) {
            Clicks.push_back(index);
            MarkSeen = Box.Checked(index);
        };
        // Leaves height for both rows of 20 pixels, so that either can be clicked.
        Box.resize(130, 48);
        Box.show();
    }

    // Aims 2 pixels in from the left edge at half height, where the mark is; the offset moves the
    // click from there.
    void ClickOn(std::int32_t index, const QPoint& offset = {}) {
        const QRect place = Box.visualItemRect(Box.item(index));
        QTest::mouseClick(Box.viewport(), Qt::LeftButton, {}, place.topLeft() + QPoint(2, place.height() / 2) + offset);
    }

    TCheckListBox Box{nullptr, {"The input", "This text:"}, 20};
    std::vector<std::int32_t> Clicks;
    bool MarkSeen = false;
};

TEST_F(CheckListBoxTest, ItemsStartUncheckedWithTheirHeight) {
    ASSERT_EQ(Box.count(), 2);
    EXPECT_EQ(Box.item(1)->text(), "This text:");
    EXPECT_FALSE(Box.Checked(0));
    EXPECT_FALSE(Box.Checked(1));
    EXPECT_EQ(Box.visualItemRect(Box.item(0)).height(), 20);
}

TEST_F(CheckListBoxTest, ClickOnTheMarkOrTheTextTurnsTheMarkOverOnceBeforeTheEvent) {
    ClickOn(1);
    EXPECT_TRUE(Box.Checked(1));
    EXPECT_TRUE(MarkSeen);
    // 60 pixels further right the click lands on the text. It must undo the first click, and two
    // entries in Clicks mean one event per click.
    ClickOn(1, {60, 0});
    EXPECT_FALSE(Box.Checked(1));
    EXPECT_FALSE(MarkSeen);
    EXPECT_EQ(Clicks, (std::vector<std::int32_t>{1, 1}));
}

TEST_F(CheckListBoxTest, SpaceTurnsTheCurrentItemOver) {
    Box.setCurrentRow(0);
    QTest::keyClick(&Box, Qt::Key_Space);
    EXPECT_TRUE(Box.Checked(0));
    EXPECT_EQ(Clicks, std::vector<std::int32_t>{0});
}

// Only user input may raise the event; otherwise a handler that sets marks could call itself.
TEST_F(CheckListBoxTest, MarksSetByTheProgramRaiseNothing) {
    Box.SetChecked(0, true);
    EXPECT_TRUE(Box.Checked(0));
    EXPECT_TRUE(Clicks.empty());
}

}  // namespace
}  // namespace vantorel
