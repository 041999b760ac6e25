#include "model/SavedMotion.h"

#include <algorithm>
#include <cmath>

#include "common/Error.h"
#include "model/FieldValue.h"

namespace vantorel {
namespace {

std::string Shortest(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

TSavedMotion CheckedMotion(const TSavedMotion& motion) {
    if (!std::isfinite(motion.From) || !std::isfinite(motion.To))
        throw Error("The first and the last value of an animation must be finite numbers");
    if (motion.Frames < kMinFrames || motion.Frames > kMaxFrames)
        throw Error("An animation has " + std::to_string(kMinFrames) + " to " + std::to_string(kMaxFrames) + " frames");
    // Written as "inside" so that a length that is not a number fails too.
    if (!(motion.Seconds >= kMinSeconds && motion.Seconds <= kMaxSeconds))
        throw Error("An animation lasts " + Shortest(kMinSeconds) + " to " + Shortest(kMaxSeconds) + " seconds");
    return motion;
}

double StillValue(const TSavedMotion& motion, std::int32_t n) {
    // The last frame is To itself, whatever the rounding of the steps between.
    if (n == motion.Frames - 1) return motion.To;
    return motion.From + (motion.To - motion.From) * n / (motion.Frames - 1);
}

TSavedMotion ReadMotion(const TMotionTexts& texts) {
    TSavedMotion motion;
    motion.Parameter = texts.Parameter;
    motion.From = NamedFieldValue(texts.From, "From");
    motion.To = NamedFieldValue(texts.To, "To");
    const double frames = NamedFieldValue(texts.Frames, "Frames");
    if (frames != std::floor(frames)) throw Error("Frames: the number of frames is a whole number");
    // Clamped before the conversion, which a huge count would overflow;
    // CheckedMotion then names the bounds.
    motion.Frames = static_cast<std::int32_t>(std::clamp(frames, -1.0, kMaxFrames + 1.0));
    motion.Seconds = NamedFieldValue(texts.Seconds, "Seconds");
    return CheckedMotion(motion);
}

}  // namespace vantorel
