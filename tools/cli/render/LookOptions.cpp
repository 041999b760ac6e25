#include "cli/render/LookOptions.h"

#include <string>

#include "common/Error.h"
#include "document/DocumentLooks.h"

namespace vantorel::cli {
namespace {

[[noreturn]] void Refuse(const std::string& option, const std::string& value, const std::string& why) {
    throw Error("--" + option + " \"" + value + "\": " + why);
}

// The formula number 1..4 that `text` is, written as one digit.
std::int32_t FormulaNumber(const std::string& option, const std::string& value, const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxFormulas)
        Refuse(option, value, "the formula is named by its number, 1 to " + std::to_string(kMaxFormulas));
    return text[0] - '0';
}

TFormulaLook& LookOf(TFormulaLooks& looks, std::int32_t k) { return looks[static_cast<std::size_t>(k - 1)]; }

}  // namespace

TFormulaLooks LooksWithOptions(TFormulaLooks looks, const Arguments& arguments) {
    for (const std::string& value : arguments.Values("colour")) {
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) Refuse("colour", value, "write it N=#rrggbb");
        const std::int32_t k = FormulaNumber("colour", value, value.substr(0, equals));
        TColor32 colour = 0;
        if (!ReadColourWord(value.substr(equals + 1), colour))
            Refuse("colour", value, "the colour is written #rrggbb, such as #ff8000");
        LookOf(looks, k).Colour = colour;
    }
    for (const std::string& value : arguments.Values("hide")) LookOf(looks, FormulaNumber("hide", value, value)).Shown = false;
    return looks;
}

}  // namespace vantorel::cli
