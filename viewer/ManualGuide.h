#pragma once

#include <string_view>

namespace vantorel {

// The user's guide that the manual window shows: the mouse shortcuts, then
// five numbered sections. Plain text, lines ended by LF.
std::string_view ManualGuide();

}  // namespace vantorel
