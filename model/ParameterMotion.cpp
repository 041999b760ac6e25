#include "model/ParameterMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorel {

TParameterRange DefaultMotionRange() {
    return {0.0, 2.0 * std::numbers::pi, std::nullopt, {"0", "2pi", ""}};
}

TParameterMotion::TParameterMotion(const TParameterRange& range, double value, const TMotionSettings& settings,
                                   TClock::time_point now)
    : Range(range), Settings(settings), Start(now),
      // A value outside the range starts from its nearer end; one that is
      // no number, from the minimum.
      StartSweeps(std::isnan(value) ? 0.0 : std::clamp((value - range.Min) / (range.Max - range.Min), 0.0, 1.0)) {}

double TParameterMotion::SweepsAt(TClock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - Start).count();
    return StartSweeps + std::max(seconds, 0.0) / Settings.SweepSeconds;
}

double TParameterMotion::ValueAt(TClock::time_point now) const {
    const double sweeps = SweepsAt(now);
    double share = 0.0;
    if (Settings.Mode == TMotionMode::Loop) {
        // A sweep ends at the maximum, and the next starts at the minimum.
        share = sweeps - std::floor(sweeps);
        if (share == 0.0 && sweeps > 0.0) share = 1.0;
    } else {
        const double twice = std::fmod(sweeps, 2.0);
        share = twice <= 1.0 ? twice : 2.0 - twice;
    }
    return Range.ValueAt(share);
}

void TParameterMotion::Retime(const TMotionSettings& settings, TClock::time_point now) {
    double sweeps = SweepsAt(now);
    // Where it is in its present sweep, and which way it goes, stay.
    sweeps = Settings.Mode == TMotionMode::Loop ? sweeps - std::floor(sweeps) : std::fmod(sweeps, 2.0);
    if (settings.Mode == TMotionMode::Loop && sweeps > 1.0) sweeps = 2.0 - sweeps;
    StartSweeps = sweeps;
    Start = now;
    Settings = settings;
}

}  // namespace vantorel
