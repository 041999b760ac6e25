#pragma once

#include <string>
#include <vector>

#include "common/ByteArray.h"
#include "jit/CodeBuffer.h"

namespace vantorel::testing {

// One postfix code compiled into value code over its own table; the mapping
// is released with the object.
class CompiledFormula {
public:
    CompiledFormula(ByteArray postfix, std::vector<double> table, std::int32_t numVars = 2);
    ~CompiledFormula();
    CompiledFormula(const CompiledFormula&) = delete;
    CompiledFormula& operator=(const CompiledFormula&) = delete;

    // Calls the code and records a test failure if it leaves anything on the
    // x87 register stack.
    double operator()(std::vector<double> input = {0.0, 0.0}) const;

    // The bytes the code occupies (not the whole mapping).
    ByteArray Bytes() const;

    ByteArray Postfix;
    std::vector<double> Table;
    CodeBuffer Buffer;
    CodeEntry Entry;
};

// "55 48 89 E5 ...", the form golden-byte expectations are written in.
std::string Hex(ByteSpan bytes);

}  // namespace vantorel::testing
