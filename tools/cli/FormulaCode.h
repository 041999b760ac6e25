#pragma once

#include <string>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/CodeBuffer.h"

namespace vantorel::cli {

// A formula parsed with the main window's letters (variables "xy",
// parameters "pqrstuv" in cells 6..12) and compiled into value code over the
// parser's table; the mapping is released with the object.
class FormulaCode {
public:
    explicit FormulaCode(const std::string& formula);
    ~FormulaCode();
    FormulaCode(const FormulaCode&) = delete;
    FormulaCode& operator=(const FormulaCode&) = delete;

    TFunctionParserBytes_64 Parser;
    CodeBuffer Buffer;
    CodeEntry Entry;
};

}  // namespace vantorel::cli
