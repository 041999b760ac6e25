#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// Replaces the file's content as one step: the content goes to a temporary
// file in the same folder, reaches the disk, and only then takes the file's
// name. Throws Error "Cannot save "name": reason" when any step fails; the
// file is then as it was and no temporary file is left behind.
void ReplaceFile(const std::string& fileName, std::string_view content);

}  // namespace vantorel
