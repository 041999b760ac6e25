// Any text typed into a domain or parameter field is taken as a finite value
// or refused with a message, never a crash, a hang or undefined behaviour;
// a value it takes is what the constant's code computes, and the text a
// field shows for that value reads back as exactly that value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Error.h"
#include "jit/ConstantFields.h"
#include "model/FieldText.h"
#include "model/FieldValue.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool ReadsBackAs(const std::string& text, double value) {
    try {
        return vantorel::FieldValue(text) == value;
    } catch (const vantorel::Error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double computed = 0;
    try {
        vantorel::EvaluateConstant(text, computed);
    } catch (const vantorel::Error&) {
    }
    double value;
    try {
        value = vantorel::FieldValue(text);
    } catch (const vantorel::Error&) {
        return 0;
    }
    vantorel::FuzzCheck(std::isfinite(value), "a value a field takes is finite");
    vantorel::FuzzCheck(value == computed, "a value a field takes is the one its constant's code computes");
    vantorel::FuzzCheck(ReadsBackAs(vantorel::RoundTripText(value), value),
                        "the text a field shows for its value reads back as that value");
    return 0;
}
