/*
 * Evaluates its one argument as a constant and prints the value as JSON, null if it is not finite.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "jit/ConstantFields.h"

namespace vantorel::cli {

std::string ConstCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {}, 1);
    double value;
    EvaluateConstant(arguments.Positional[0], value);
    return "{\"value\":" + JsonNumber(value) + "}";
}

}  // namespace vantorel::cli
