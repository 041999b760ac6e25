#include "jit/OperandLoads.h"

#include "jit/CommonTemplates.h"

namespace vantorel {

void AppendInputLoad(CodeSink& sink, std::int32_t element, std::int32_t longest) {
    if (element == 0) {
        sink.AppendOperand(kLoadFirstInput.Bytes, longest);
    } else if (element <= kMaxNearIndex) {
        const std::int32_t at = sink.AppendOperand(kLoadInput.Bytes, longest);
        sink.Patch(at, kLoadInput.Point("offset"), 8 * element);
    } else {
        const std::int32_t at = sink.AppendOperand(kLoadFarInput.Bytes, longest);
        sink.Patch(at, kLoadFarInput.Point("offset"), 8 * element);
    }
}

void AppendNearCellLoad(CodeSink& sink, std::int32_t cell, std::int32_t longest) {
    if (cell == 0 || cell > kMaxNearIndex) {
        AppendCellLoad(sink, cell, longest);
        return;
    }
    const std::int32_t at = sink.AppendOperand(kLoadNearCell.Bytes, longest);
    sink.Patch(at, kLoadNearCell.Point("offset"), 8 * cell);
}

void AppendCellLoad(CodeSink& sink, std::int32_t cell, std::int32_t longest) {
    if (cell == 0) {
        sink.AppendOperand(kLoadFirstCell.Bytes, longest);
        return;
    }
    const std::int32_t at = sink.AppendOperand(kLoadCell.Bytes, longest);
    sink.Patch(at, kLoadCell.Point("offset"), 8 * cell);
}

}  // namespace vantorel
