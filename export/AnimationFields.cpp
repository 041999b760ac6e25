#include "export/AnimationFields.h"

#include "common/Error.h"
#include "jit/ConstantFields.h"

namespace vantorel {

std::vector<std::string> AnimatedParameterNames() {
    std::vector<std::string> names;
    for (std::int32_t position = 0; position < kParameterCount; ++position)
        names.push_back(ParameterShortName(ParameterAtPosition(position)));
    return names;
}

TAnimationFields DefaultAnimationFields(const TDrawing& drawing, std::optional<TParamAddress> playing) {
    TAnimationFields fields{0, "0", "2pi", std::to_string(kDefaultFrames), RoundTripText(kDefaultSeconds), false};
    if (!playing)
        for (std::int32_t position = 0; position < kParameterCount && !playing; ++position)
            if (drawing.Range(ParameterAtPosition(position))) playing = ParameterAtPosition(position);
    if (!playing) return fields;
    fields.Parameter = ListPosition(*playing);
    if (const auto& range = drawing.Range(*playing)) {
        fields.From = range->Texts.Min;
        fields.To = range->Texts.Max;
    }
    return fields;
}

TSavedMotion MotionOfFields(const TAnimationFields& fields) {
    if (fields.Parameter < 0 || fields.Parameter >= kParameterCount) throw Error("Choose the parameter that moves");
    return ReadMotion({ParameterAtPosition(fields.Parameter), fields.From, fields.To, fields.Frames, fields.Seconds});
}

}  // namespace vantorel
