/*
 * Appends the x87 loads that push an input element or a table cell, choosing a template by index
 * and patching in the byte displacement, 8 times the index.
 */
#include "jit/OperandLoads.h"

#include "jit/FrameTemplates.h"

namespace vantorel {

void AppendInputLoad(CodeSink& sink, std::int32_t element, std::int32_t longest) {
    if (element == 0) {
        sink.AppendOperand(kLoadFirstInput, longest);
    } else if (element <= kMaxNearIndex) {
        const std::int32_t at = sink.AppendOperand(kLoadInput, longest);
        // Element 15 gives 120; element 16 would give 128, which a signed d8 reads as -128.
        sink.Patch8(at + kLoadStoreDisplacement, static_cast<std::uint8_t>(8 * element));
    } else {
        const std::int32_t at = sink.AppendOperand(kLoadFarInput, longest);
        sink.Patch32(at + kLoadStoreDisplacement, 8 * element);
    }
}

void AppendNearCellLoad(CodeSink& sink, std::int32_t cell, std::int32_t longest) {
    // Cell 0 goes there as well, since its load has no displacement to patch.
    if (cell == 0 || cell > kMaxNearIndex) {
        AppendCellLoad(sink, cell, longest);
        return;
    }
    const std::int32_t at = sink.AppendOperand(kLoadNearCell, longest);
    sink.Patch8(at + kLoadStoreDisplacement, static_cast<std::uint8_t>(8 * cell));
}

void AppendCellLoad(CodeSink& sink, std::int32_t cell, std::int32_t longest) {
    if (cell == 0) {
        sink.AppendOperand(kLoadFirstCell, longest);
        return;
    }
    const std::int32_t at = sink.AppendOperand(kLoadCell, longest);
    sink.Patch32(at + kLoadStoreDisplacement, 8 * cell);
}

}  // namespace vantorel
