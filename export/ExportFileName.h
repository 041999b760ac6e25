#pragma once

#include <string>

namespace vantorel {

// The name a page is written under: ".png" is appended unless the chosen
// name ends in a full stop and three characters, which then choose the
// image format.
std::string ExportFileName(const std::string& chosen);

}  // namespace vantorel
