#pragma once

#include <chrono>
#include <optional>

#include "model/ParameterRange.h"

namespace vantorel {

// How a playing parameter goes on at the end of its range: from the start
// again, or back the way it came.
enum class TMotionMode { Loop, BackAndForth };

// How every playing parameter moves: the way it turns at the ends and the
// seconds one sweep of its range takes, kSlowestSweep at most.
struct TMotionSettings {
    TMotionMode Mode = TMotionMode::Loop;
    double SweepSeconds = 4.0;

    friend bool operator==(const TMotionSettings&, const TMotionSettings&) = default;
};

constexpr double kFastestSweep = 1.0;
constexpr double kSlowestSweep = 60.0;

// The range a parameter plays over without one of its own: 0 to 2pi.
TParameterRange DefaultMotionRange();

// One parameter's motion through its range, from the value it had when it
// started, at the pace of the settings; with a step, every value it takes
// is a step's multiple from the range's minimum.
class TParameterMotion {
public:
    using TClock = std::chrono::steady_clock;

    TParameterMotion(const TParameterRange& range, double value, const TMotionSettings& settings,
                     TClock::time_point now);

    // The value at `now`.
    double ValueAt(TClock::time_point now) const;

    // Goes on at the pace of new settings from where it is at `now`.
    void Retime(const TMotionSettings& settings, TClock::time_point now);

private:
    // How far it has gone at `now`, in sweeps from the range's minimum.
    double SweepsAt(TClock::time_point now) const;

    TParameterRange Range;
    TMotionSettings Settings;
    TClock::time_point Start;
    double StartSweeps = 0.0;
};

}  // namespace vantorel
