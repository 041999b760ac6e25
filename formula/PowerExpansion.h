#pragma once

#include <cstdint>

#include "common/ByteArray.h"

namespace vantorel {

// base^n as squarings ("D") and products, bracketed: (D(x)*x) for n = 3,
// (1/(D(x))) for n = -2, (1) for n = 0.
ByteArray PowerTokens(ByteSpan base, std::int32_t n);

}  // namespace vantorel
