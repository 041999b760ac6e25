#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "workspace/Workspace.h"

namespace vantorel {

// What a workspace told, in order.
class TRecordingListener : public TWorkspaceListener {
public:
    void FieldsChanged(const TFieldSet& fields) override { Fields |= fields; }
    void PictureChanged() override { ++Pictures; }
    void CaptionChanged() override { ++Captions; }
    void LooksChanged() override { ++Looks; }
    void Told(const std::string& message, bool fault) override {
        Messages.push_back(message);
        Faults += fault ? 1 : 0;
    }

    TFieldSet Fields;
    std::int32_t Pictures = 0;
    std::int32_t Captions = 0;
    std::int32_t Looks = 0;
    std::vector<std::string> Messages;
    std::int32_t Faults = 0;
};

// A workspace whose traces run at once on the test's thread, with a
// listener that records what it tells.
class WorkspaceFixture : public testing::Test {
protected:
    WorkspaceFixture() { Workspace.AddListener(Listener); }

    // Types the text into the field as a user does.
    void Type(std::int32_t field, const std::string& text) { Workspace.Type(field, text); }

    std::array<std::uint64_t, kMaxFormulas> Versions() const {
        return {Workspace.CurveVersion(1), Workspace.CurveVersion(2), Workspace.CurveVersion(3),
                Workspace.CurveVersion(4)};
    }

    TWorkspace Workspace;
    TRecordingListener Listener;
};

}  // namespace vantorel
