#include "common/Error.h"
#include "model/ParameterNames.h"
#include "workspace/Workspace.h"

namespace vantorel {

bool TWorkspace::SetRange(TParamAddress a, const std::optional<TRangeTexts>& texts) {
    std::optional<TParameterRange> range;
    try {
        if (texts) range = ReadRange(*texts);
    } catch (const Error& error) {
        Tell("The range of " + ParameterName(a) + ": " + error.what(), true);
        return false;
    }
    Steps.BeginStep();
    const bool changed = Changed(Model.TakeRange(a, range));
    CloseStep();
    if (changed) ShowRanges();
    return true;
}

void TWorkspace::ShowRanges() {
    TFieldSet meters;
    for (std::int32_t n = 0; n < kParameterCount; ++n) {
        const std::optional<TParameterRange>& range = Model.Ranges()[static_cast<std::size_t>(n)];
        Typed.Ranges[static_cast<std::size_t>(n)] =
            range ? std::optional<TRangeTexts>(range->Texts) : std::optional<TRangeTexts>();
        meters.set(static_cast<std::size_t>(FieldOfParameter(ParameterAtPosition(n))));
    }
    TellFields(meters);
}

}  // namespace vantorel
