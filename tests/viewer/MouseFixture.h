#pragma once

#include <QCoreApplication>

#include "tests/viewer/WindowFixture.h"
#include "model/FieldValue.h"

namespace vantorel {

constexpr TShiftState kNoKeys{};
constexpr TShiftState kLeftHeld{false, false, true};
constexpr TShiftState kCtrl{true, false, true};
constexpr TShiftState kShift{false, true, true};
constexpr TShiftState kCtrlShift{true, true, true};

// Mouse events as a paint box reports them to the window.
class MouseFixture : public WindowFixture {
protected:
    static void Press(TPaintBox32& box, std::int32_t x, std::int32_t y, TShiftState shift = kLeftHeld,
                      TMouseButton button = TMouseButton::Left) {
        box.OnMouseDown(box, button, shift, x, y);
    }

    // A move, handled on the next turn of the event loop.
    static void PostMove(TPaintBox32& box, std::int32_t x, std::int32_t y, TShiftState shift = kLeftHeld) {
        box.OnMouseMove(box, shift, x, y);
    }

    // A move and the turn of the event loop that handles it.
    static void Move(TPaintBox32& box, std::int32_t x, std::int32_t y, TShiftState shift = kLeftHeld) {
        PostMove(box, x, y, shift);
        QCoreApplication::sendPostedEvents();
    }

    static void Release(TPaintBox32& box, std::int32_t x, std::int32_t y, TMouseButton button = TMouseButton::Left) {
        box.OnMouseUp(box, button, kNoKeys, x, y);
    }

    // The texts of xMinEdit, xMaxEdit, yMinEdit, yMaxEdit.
    std::array<std::string, 4> DomainTexts() const {
        return {Window->xMinEdit->Text(), Window->xMaxEdit->Text(), Window->yMinEdit->Text(),
                Window->yMaxEdit->Text()};
    }

    // The domain fields show every digit: each reads back as its bound, so
    // that Save and Draw It keep the view.
    void ExpectFieldsShowTheDomain() const {
        const TDomainRecord& domain = Window->Workspace.Domain();
        const std::array<double, 4> bounds{domain.MinCorner()[0], domain.MaxCorner()[0], domain.MinCorner()[1],
                                           domain.MaxCorner()[1]};
        const std::array<std::string, 4> texts = DomainTexts();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(FieldValue(texts[i]), bounds[i]) << texts[i];
    }

    std::array<std::vector<std::vector<TFloatPoint>>, 4> AllPolylines() const {
        return {Polylines(1), Polylines(2), Polylines(3), Polylines(4)};
    }
};

}  // namespace vantorel
