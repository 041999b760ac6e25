#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/QtDesktop.h"

namespace vantorel {
namespace {

const std::vector<std::string> kNames{"p", "q", "t1"};
const TAnimationFields kOpening{1, "0", "2pi", "48", "4", false};

// Runs answer on the dialog that the next call opens, once its event loop runs.
void WhenShown(std::function<void(QDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

QLineEdit& Field(QDialog& dialog, const char* name) { return *dialog.findChild<QLineEdit*>(name); }
QComboBox& Choice(QDialog& dialog, const char* name) { return *dialog.findChild<QComboBox*>(name); }

TEST(AnimationDialog, OpensOnTheFieldsAndReturnsThemAsLeft) {
    TQtDesktop desktop;
    WhenShown([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Save Animation");
        QComboBox& parameter = Choice(dialog, "Parameter");
        ASSERT_EQ(parameter.count(), 3);
        EXPECT_EQ(parameter.itemText(2).toStdString(), "t1");
        EXPECT_EQ(parameter.currentIndex(), 1);
        EXPECT_EQ(Field(dialog, "From").text().toStdString(), "0");
        EXPECT_EQ(Field(dialog, "To").text().toStdString(), "2pi");
        EXPECT_EQ(Field(dialog, "Frames").text().toStdString(), "48");
        EXPECT_EQ(Field(dialog, "Seconds").text().toStdString(), "4");
        EXPECT_EQ(Choice(dialog, "Picture").currentIndex(), 0);
        parameter.setCurrentIndex(2);
        Field(dialog, "To").setText("pi");
        Field(dialog, "Frames").setText("10");
        Choice(dialog, "Picture").setCurrentIndex(1);
        dialog.accept();
    });
    TAnimationFields fields = kOpening;
    EXPECT_TRUE(desktop.AskAnimation(kNames, fields));
    EXPECT_EQ(fields, (TAnimationFields{2, "0", "pi", "10", "4", true}));
}

// Choosing another parameter puts in its span; the other fields stay.
TEST(AnimationDialog, FromAndToFollowTheChosenParametersSpan) {
    TQtDesktop desktop;
    WhenShown([](QDialog& dialog) {
        Field(dialog, "Frames").setText("12");
        Choice(dialog, "Parameter").setCurrentIndex(2);
        EXPECT_EQ(Field(dialog, "From").text().toStdString(), "-1");
        EXPECT_EQ(Field(dialog, "To").text().toStdString(), "pi/2");
        Choice(dialog, "Parameter").setCurrentIndex(0);
        EXPECT_EQ(Field(dialog, "From").text().toStdString(), "0");
        EXPECT_EQ(Field(dialog, "To").text().toStdString(), "2pi");
        Choice(dialog, "Parameter").setCurrentIndex(2);
        dialog.accept();
    });
    TAnimationFields fields = kOpening;
    fields.Spans = {{"0", "2pi"}, {"0", "2pi"}, {"-1", "pi/2"}};
    EXPECT_TRUE(desktop.AskAnimation(kNames, fields));
    EXPECT_EQ(fields.Parameter, 2);
    EXPECT_EQ(fields.From, "-1");
    EXPECT_EQ(fields.To, "pi/2");
    EXPECT_EQ(fields.Frames, "12");
}

TEST(AnimationDialog, CancelKeepsTheFields) {
    TQtDesktop desktop;
    WhenShown([](QDialog& dialog) {
        Field(dialog, "From").setText("5");
        dialog.reject();
    });
    TAnimationFields fields = kOpening;
    EXPECT_FALSE(desktop.AskAnimation(kNames, fields));
    EXPECT_EQ(fields, kOpening);
}

}  // namespace
}  // namespace vantorel
