#pragma once

#include <cstdint>

#include "model/ParameterAddress.h"

namespace vantorel {

// A parameter's edit and meter carry the tag 16 g + i, so that one handler
// serves all sixteen; the domain edits carry 1..4, which name no parameter.
constexpr std::int32_t TagOf(TParamAddress address) { return 16 * address.Group + address.Index; }
constexpr TParamAddress AddressOfTag(std::int32_t tag) { return {tag / 16, tag % 16}; }

}  // namespace vantorel
