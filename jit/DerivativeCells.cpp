#include "jit/DerivativeCells.h"

#include "common/Error.h"
#include "formula/PostfixReader.h"

namespace vantorel {

void DerivativeCells::Append(CodeSink& sink, const TemplateView& view,
                             std::int32_t stackPos) const {
    const std::int32_t at = sink.Append(view.Bytes);
    for (const CellPatch& patch : view.Patches) {
        const std::int32_t position = stackPos + patch.Offset;
        if (position < 1 || position > Deriv2Base - DerivBase) throw Error(EFailedAnalysis);
        const std::int32_t base =
            patch.Block == DerivativeBlock::First ? DerivBase : Deriv2Base;
        sink.Patch(at + patch.At, kCellDisplacementBytes, 8 * (base + position));
    }
}

}  // namespace vantorel
