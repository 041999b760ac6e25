#include "viewer/FieldNames.h"

#include <array>

#include "common/Utf8.h"
#include "model/ParameterNames.h"
#include "viewer/ParameterTags.h"

namespace vantorel {
namespace {

constexpr std::array<const char*, 4> kDomainFieldNames{"xmin", "xmax", "ymin", "ymax"};
// A typed text in a message is cut to this many characters.
constexpr std::size_t kMessageTextLength = 40;

}  // namespace

std::string FieldName(std::int32_t tag) {
    // Tags count from 1 and the array from 0: tag 3 gives "ymin".
    if (tag >= 1 && tag <= 4) return kDomainFieldNames[tag - 1];
    return ParameterName(AddressOfTag(tag));
}

std::string NotTakenMessage(std::int32_t tag, const std::string& text, const std::string& reason) {
    std::string shown(Utf8Prefix(text, kMessageTextLength));
    // Both sizes are in bytes, so a smaller one means the text was cut: 50 letters become 40 plus
    // "...", while exactly 40 stay as they are.
    if (shown.size() < text.size()) shown += "...";
    return FieldName(tag) + " = " + shown + " is not taken: " + reason;
}

}  // namespace vantorel
