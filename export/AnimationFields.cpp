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

TAnimationFields DefaultAnimationFields(const TDrawing& drawing) {
    TAnimationFields fields{0, "0", "2pi", std::to_string(kDefaultFrames), RoundTripText(kDefaultSeconds), false};
    for (std::int32_t position = 0; position < kParameterCount; ++position)
        if (const auto& range = drawing.Range(ParameterAtPosition(position))) {
            fields.Parameter = position;
            fields.From = range->Texts.Min;
            fields.To = range->Texts.Max;
            break;
        }
    return fields;
}

TSavedMotion MotionOfFields(const TAnimationFields& fields) {
    if (fields.Parameter < 0 || fields.Parameter >= kParameterCount) throw Error("Choose the parameter that moves");
    return ReadMotion({ParameterAtPosition(fields.Parameter), fields.From, fields.To, fields.Frames, fields.Seconds});
}

}  // namespace vantorel
