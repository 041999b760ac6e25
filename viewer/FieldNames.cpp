#include "viewer/FieldNames.h"

#include <array>

#include "viewer/ParameterTags.h"

namespace vantorel {
namespace {

constexpr std::array<const char*, 4> kDomainFieldNames{"xmin", "xmax", "ymin", "ymax"};
// As the headings over the parameter rows name the formulas.
constexpr std::array<const char*, 4> kOrdinals{"first", "second", "third", "fourth"};
// A typed text in a message is cut to this many characters.
constexpr std::size_t kMessageTextLength = 40;

}  // namespace

std::string FieldName(std::int32_t tag) {
    if (tag >= 1 && tag <= 4) return kDomainFieldNames[tag - 1];
    const TParamAddress a = AddressOfTag(tag);
    const std::string letter(1, static_cast<char>(ParamLetter(a) - 'A' + 'a'));
    if (a.Group == 1) return letter;
    return letter + " of the " + kOrdinals[a.Group - 2] + " function";
}

std::string NotTakenMessage(std::int32_t tag, const std::string& text, const std::string& reason) {
    std::string shown = text;
    if (shown.size() > kMessageTextLength) {
        // Never inside a character of several bytes.
        std::size_t cut = kMessageTextLength;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return FieldName(tag) + " = " + shown + " is not taken: " + reason;
}

}  // namespace vantorel
