#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantorel {

// The length of the well-formed UTF-8 character that starts at `at` (1 for
// ASCII), or 0 where none does: a stray continuation byte, a truncated or
// overlong sequence, a surrogate, or a code point above U+10FFFF.
inline std::size_t Utf8CharacterLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return 1;
    // The sequence length and the smallest code point it may carry, so that
    // overlong forms are refused.
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) return 0;
    for (std::size_t j = 1; j < length; ++j) {
        const auto next = static_cast<unsigned char>(bytes[at + j]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

// Whether the bytes are well-formed UTF-8 throughout.
inline bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t k = 0; k < bytes.size();) {
        const std::size_t length = Utf8CharacterLength(bytes, k);
        if (length == 0) return false;
        k += length;
    }
    return true;
}

// The longest start of the text of at most `limit` bytes that does not end
// inside a character of several bytes.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

}  // namespace vantorel
