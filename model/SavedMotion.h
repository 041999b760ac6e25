#pragma once

#include <cstdint>
#include <string>

#include "model/ParameterAddress.h"

namespace vantorel {

// The bounds of an animation: fewer than two frames show no motion, and more
// frames or a longer motion than these would take minutes to compose and
// hundreds of megabytes to hold.
inline constexpr std::int32_t kMinFrames = 2;
inline constexpr std::int32_t kMaxFrames = 1000;
inline constexpr double kMinSeconds = 0.1;
inline constexpr double kMaxSeconds = 600.0;
// The length of a motion whose length nobody chose.
inline constexpr double kDefaultSeconds = 4.0;

// One parameter moving linearly from From to To over Frames frames, the
// whole motion lasting Seconds.
struct TSavedMotion {
    TParamAddress Parameter{1, 1};
    double From = 0.0;
    double To = 0.0;
    std::int32_t Frames = kMinFrames;
    double Seconds = kDefaultSeconds;

    friend bool operator==(const TSavedMotion&, const TSavedMotion&) = default;
};

// The motion of these values. Throws Error when From or To is not a finite
// number, Frames is outside kMinFrames..kMaxFrames or Seconds outside
// kMinSeconds..kMaxSeconds.
TSavedMotion CheckedMotion(const TSavedMotion& motion);

// The value of frame n (0 .. Frames - 1): From at the first, To at the
// last, evenly between.
double StillValue(const TSavedMotion& motion, std::int32_t n);

// The motion typed in fields, each a constant formula as in every field.
struct TMotionTexts {
    TParamAddress Parameter{1, 1};
    std::string From;
    std::string To;
    std::string Frames;
    std::string Seconds;
};

// The motion the texts mean; throws Error naming the text at fault ("From:
// The value is not defined"), a number of frames that is no whole number,
// or what CheckedMotion throws.
TSavedMotion ReadMotion(const TMotionTexts& texts);

}  // namespace vantorel
