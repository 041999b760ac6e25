#include "export/AnimationFields.h"

#include "common/Error.h"
#include "model/FieldText.h"

namespace vantorel {

std::vector<std::string> AnimatedParameterNames() {
    std::vector<std::string> names;
    for (std::int32_t position = 0; position < kParameterCount; ++position)
        names.push_back(ParameterShortName(ParameterAtPosition(position)));
    return names;
}

TAnimationFields DefaultAnimationFields(const TDrawing& drawing, std::optional<TParamAddress> playing) {
    TAnimationFields fields{0, "0", "2pi", std::to_string(kDefaultFrames), RoundTripText(kDefaultSeconds), false};
    // Each parameter's range, as typed; 0 to 2pi without one.
    for (std::int32_t position = 0; position < kParameterCount; ++position) {
        const auto& range = drawing.Range(ParameterAtPosition(position));
        fields.Spans.push_back(range ? TAnimationSpan{range->Texts.Min, range->Texts.Max} : TAnimationSpan{"0", "2pi"});
    }
    if (!playing)
        for (std::int32_t position = 0; position < kParameterCount && !playing; ++position)
            if (drawing.Range(ParameterAtPosition(position))) playing = ParameterAtPosition(position);
    if (!playing) return fields;
    fields.Parameter = ListPosition(*playing);
    const TAnimationSpan& span = fields.Spans[static_cast<std::size_t>(fields.Parameter)];
    fields.From = span.From;
    fields.To = span.To;
    return fields;
}

TSavedMotion MotionOfFields(const TAnimationFields& fields) {
    if (fields.Parameter < 0 || fields.Parameter >= kParameterCount) throw Error("Choose the parameter that moves");
    return ReadMotion({ParameterAtPosition(fields.Parameter), fields.From, fields.To, fields.Frames, fields.Seconds});
}

}  // namespace vantorel
