#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeParameter(TParamAddress a, double value) {
    double& parameter = Values.Value(a.Group, a.Index);
    if (value == parameter) return false;
    parameter = value;
    // Without a good Draw there is nothing to trace again; the next Draw
    // hands the formulas their values.
    if (Valid)
        MarkFormulasUsing(a);
    else
        Marks.fill(false);
    return true;
}

bool TDrawing::PlayParameters(std::span<const std::pair<TParamAddress, double>> values) {
    std::array<bool, kMaxFormulas> marked{};
    for (const auto& [a, value] : values) {
        if (!TakeParameter(a, value)) continue;
        for (std::size_t k = 0; k < marked.size(); ++k) marked[k] = marked[k] || Marks[k];
    }
    Marks = marked;
    return Marked();
}

void TDrawing::TakeRandomParameters(std::mt19937_64& random) {
    for (const TParamAddress a : kParametersInOrder) {
        // 53 random bits: uniform in [0, 1), never 1.
        Values.Value(a.Group, a.Index) = static_cast<double>(random() >> 11) * 0x1.0p-53;
    }
}

}  // namespace vantorel
