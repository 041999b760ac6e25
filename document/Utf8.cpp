/*
 * Checks for well-formed UTF-8 in one forward pass, a sequence at a time: the lead byte sets the
 * length, each following byte adds six bits, and the finished code point is range-checked. The
 * first bad sequence ends the pass, and empty input is valid.
 */
#include "document/Utf8.h"

#include <cstdint>

namespace vantorel {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t k = 0;
    while (k < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[k]);
        if (lead < 0x80) {
            ++k;
            continue;
        }
        // The sequence length and the smallest code point it may carry, so
        // that overlong forms are refused.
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
            return false;
        }
        // The subtraction cannot wrap, as k is below the size, and the test keeps bytes[k + j] in
        // range.
        if (bytes.size() - k < length) return false;
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(bytes[k + j]);
            if (!IsContinuation(next)) return false;
            // For E2 82 AC the value goes from 2 to 0x82 to 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // C0 80, for example, decodes to 0, which is below 0x80.
        if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return false;
        k += length;
    }
    return true;
}

}  // namespace vantorel
