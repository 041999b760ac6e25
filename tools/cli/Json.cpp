#include "cli/Json.h"

#include <cmath>
#include <cstdio>

#include "common/Utf8.h"

namespace vantorel::cli {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // A character of several bytes is written as it is: JSON is UTF-8.
        if (const std::size_t length = Utf8CharacterLength(text, at); c >= 0x80 && length > 1) {
            out.append(text.substr(at, length));
            at += length - 1;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                // Control bytes, and bytes that are no UTF-8 (formula text
                // need not be): each stands for the character of its code.
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace vantorel::cli
