#include "model/ParameterNames.h"

#include <array>

namespace vantorel {
namespace {

constexpr std::array<const char*, 4> kOrdinals{"first", "second", "third", "fourth"};

}  // namespace

std::string ParameterName(TParamAddress address) {
    const std::string letter(1, ParameterLetter(address));
    if (address.Group == 1) return letter;
    return letter + " of the " + kOrdinals[address.Group - 2] + " function";
}

}  // namespace vantorel
