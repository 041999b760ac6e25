#pragma once

#include <string>

#include "jit/EvaluatorBytes_64_Linux.h"

namespace vantorel::cli {

// A formula parsed with the main window's letters (variables "xy",
// parameters p .. v) and loaded into an evaluator as the main window
// loads it: value, first-order and second-order code over its own table.
class FormulaCode {
public:
    explicit FormulaCode(const std::string& formula);

    TEvaluatorBytes_64 Evaluator;
};

}  // namespace vantorel::cli
