#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/document/TemporaryFolder.h"
#include "tests/platform/support/ScriptedDesktop.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

// A main window as the program shows it at start, with a desktop that the
// test answers and start values from a generator of fixed seed.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        Window = std::make_unique<TVantorel2D>(Desktop, Random);
        // Every request draws before it returns, so that a test sees its picture.
        Window->Workspace.SetTraceWait(std::chrono::hours(1));
        Window->show();
    }

    // The document as it is counts as written: saved to a file of the test's.
    void Unmodify() {
        Window->Workspace.SaveAs(Folder.File("unmodified.vtl"));
        ASSERT_FALSE(Window->Workspace.Modified());
    }

    // The pixels of the panel's back buffer.
    const TBitmap32& Panel() const { return Window->CurvesBox->Buffer; }

    // Clicks Draw It for the formulas, which waits for the fast picture
    // as long as the workspace's TraceWait.
    void StartDraw(const std::string& formulas) {
        Window->fEdit->SetText(formulas);
        Window->DrawIt->click();
    }

    // Draws the formulas, and waits for the certification that follows the
    // fast picture, so that nothing repaints the panel afterwards unasked.
    void Draw(const std::string& formulas) {
        StartDraw(formulas);
        Window->Workspace.FinishTracing();
    }

    // Makes the window active, so that it takes key strokes and focus changes.
    void Activate() {
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Types text over the field's text as a user does, then leaves the field
    // for the memo, which ends the editing.
    void Type(TEdit& edit, const std::string& text) {
        Retraced();
        edit.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(edit.hasFocus());
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, QString::fromStdString(text));
        Window->fEdit->setFocus(Qt::OtherFocusReason);
        ASSERT_FALSE(edit.hasFocus());
    }

    // The used points of every polyline of formula k.
    std::vector<std::vector<TFloatPoint>> Polylines(std::int32_t k) const {
        const WireArray& curve = Window->Workspace.Curve(k);
        std::vector<std::vector<TFloatPoint>> polylines;
        for (std::int32_t j = 0; j <= curve.Last; ++j) {
            const Wire& wire = curve.Wires[j];
            polylines.emplace_back(wire.Points.begin(), wire.Points.begin() + (wire.Last + 1));
        }
        return polylines;
    }

    // The formulas whose curves were traced again since the last call (or
    // since the last Type).
    std::array<bool, kMaxFormulas> Retraced() {
        std::array<bool, kMaxFormulas> retraced{};
        for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
            const std::uint64_t version = Window->Workspace.CurveVersion(k);
            retraced[static_cast<std::size_t>(k - 1)] = version != SeenVersions[static_cast<std::size_t>(k - 1)];
            SeenVersions[static_cast<std::size_t>(k - 1)] = version;
        }
        return retraced;
    }

    // Where Unmodify writes: the test's own, as tests run side by side.
    TTemporaryFolder Folder;
    TScriptedDesktop Desktop;
    std::mt19937_64 Random;
    std::unique_ptr<TVantorel2D> Window;
    std::array<std::uint64_t, kMaxFormulas> SeenVersions{};
};

}  // namespace vantorel
