#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/PageSurface.h"

namespace vantorel {

// Paints a whole page on the surface it is given.
using TPagePainting = std::function<void(TPageSurface&)>;

// The page of width x height pixels as vector shapes and real text, written
// through a temporary file in the same folder that takes the name only once
// it is complete, so that a failure never leaves a partial file. Both throw
// Error.

// An SVG document of the page's size in pixels (96 to the inch).
void WriteSvgPage(const std::string& fileName, std::int32_t width, std::int32_t height, const TPagePainting& paint);

// A PDF document of one page of the same proportions, a page pixel taking
// 0.75 point; as PDF pages are measured in whole points, the page's height
// is rounded up to one, which leaves less than a pixel blank at the bottom.
void WritePdfPage(const std::string& fileName, std::int32_t width, std::int32_t height, const TPagePainting& paint);

}  // namespace vantorel
