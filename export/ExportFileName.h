#pragma once

#include <string>

namespace vantorel {

// The name a page is written under: ".png" is appended unless the chosen
// name ends in a full stop and three characters, which then choose the
// image format.
std::string ExportFileName(const std::string& chosen);

// What a page is written as.
enum class TPageFormat {
    Image,  // the page bitmap, in the image format the extension names
    Svg,
    Pdf,
};

// By the name's extension, in any letter case: ".svg" and ".pdf" are
// vector pages, every other one an image.
TPageFormat PageFormatOf(const std::string& fileName);

}  // namespace vantorel
