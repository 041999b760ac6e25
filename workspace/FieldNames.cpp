#include "workspace/FieldNames.h"

#include <array>

#include "common/Utf8.h"
#include "model/ParameterNames.h"
#include "document/Document.h"

namespace vantorel {
namespace {

constexpr std::array<const char*, 4> kDomainFieldNames{"xmin", "xmax", "ymin", "ymax"};
// A typed text in a message is cut to this many characters.
constexpr std::size_t kMessageTextLength = 40;

}  // namespace

std::string FieldName(std::int32_t field) {
    if (field < kFirstParameterField) return kDomainFieldNames[static_cast<std::size_t>(field - kFirstDomainField)];
    return ParameterName(ParameterOfField(field));
}

std::string NotTakenMessage(std::int32_t field, const std::string& text, const std::string& reason) {
    std::string shown(Utf8Prefix(text, kMessageTextLength));
    if (shown.size() < text.size()) shown += "...";
    return FieldName(field) + " = " + shown + " is not taken: " + reason;
}

}  // namespace vantorel
