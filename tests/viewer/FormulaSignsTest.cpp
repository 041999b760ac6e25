#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <numbers>

#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class FormulaSigns : public WindowFixture {
protected:
    double ValueAt(std::int32_t k, double x, double y) {
        return Window->Workspace.Drawing().Formulas().Evaluator(k).Value({x, y});
    }
};

// A tab pasted between two numbers parts them as a blank does: 2 3x is 6x.
TEST_F(FormulaSigns, APastedTabIsABlank) {
    Activate();
    Window->fEdit->SetText("");
    QApplication::clipboard()->setText("2\t3x-y");
    Window->fEdit->setFocus();
    Window->fEdit->paste();
    Window->DrawIt->click();
    ASSERT_EQ(Window->FunctionCount(), 1) << Window->InfoBar->Text();
    EXPECT_EQ(ValueAt(1, 1, 6), 0.0);
}

TEST_F(FormulaSigns, RootPiAndSquareSignsTypedAsSuchAreRead) {
    Activate();
    Window->fEdit->SetText("");
    Window->fEdit->setFocus();
    // Each character as a key that types it, as a keyboard layout gives them.
    for (const QChar c : QString::fromUtf8("\u221A(x\u00B2+y\u00B2)-\u03C0")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Window->fEdit, &press);
    }
    Window->DrawIt->click();
    ASSERT_EQ(Window->FunctionCount(), 1) << Window->InfoBar->Text();
    EXPECT_NEAR(ValueAt(1, std::numbers::pi, 0), 0.0, 1e-15);
    EXPECT_NEAR(ValueAt(1, 0, 1), 1 - std::numbers::pi, 1e-15);
}

}  // namespace
}  // namespace vantorel
