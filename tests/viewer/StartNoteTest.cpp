#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class StartNote : public WindowFixture {
protected:
    // The panel as the screen shows it.
    QImage Shown() const { return Window->CurvesBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The panel's own pixels.
    QImage Pixels() const { return Window->CurvesBox->Buffer.View().convertToFormat(QImage::Format_RGB32); }
};

// Nothing is drawn before the first Draw: the empty panel says how to begin.
TEST_F(StartNote, TheEmptyPanelSaysHowToBegin) {
    const std::string& note = Window->CurvesBox->Note();
    EXPECT_NE(note.find("formulas"), std::string::npos) << note;
    EXPECT_NE(note.find("Draw It"), std::string::npos) << note;
    EXPECT_NE(Shown(), Pixels());
}

TEST_F(StartNote, GoesOnceCurvesAreDrawn) {
    Draw("x^2+y^2-1");
    ASSERT_TRUE(Window->Workspace.Drawn());
    EXPECT_EQ(Window->CurvesBox->Note(), "");
    EXPECT_EQ(Shown(), Pixels());
}

// A Draw that draws nothing leaves the panel empty, and the note with it.
TEST_F(StartNote, StaysWhileNoDrawSucceeded) {
    Draw(" ");
    ASSERT_FALSE(Window->Workspace.Drawn());
    EXPECT_NE(Window->CurvesBox->Note(), "");
    EXPECT_NE(Shown(), Pixels());
}

// The note is on the screen only: the panel's pixels and their copy are
// the blank panel.
TEST_F(StartNote, IsInNoCopiedPicture) {
    Window->CopyPicture();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    QImage blank(copied.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(copied, blank);
    EXPECT_EQ(Pixels(), blank);
}

}  // namespace
}  // namespace vantorel
