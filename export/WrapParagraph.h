#pragma once

#include <cstdint>
#include <string_view>

#include "export/TextBlock.h"
#include "platform/PageText.h"

namespace vantorel {

// Lays `text` out as lines no wider than maxWidth pixels in the current
// font of fonts and appends them to block.Lines. Tabs and line breaks count
// as single spaces; lines break after a space (which is dropped), before
// * + - / = (carried to the next line) or after ) , . : ; ] } (a decimal
// point is never a break), and a word without a break is cut where it
// overflows. The first line starts with firstIndent spaces and every later
// one with nextIndent. Sets block.Width to the widest line and returns the
// width of the first indentation; an empty text adds no line and returns 0.
std::int32_t WrapParagraph(TextBlock& block, const TPageText& fonts, std::string_view text,
                           std::int32_t maxWidth, std::int32_t firstIndent, std::int32_t nextIndent);

}  // namespace vantorel
