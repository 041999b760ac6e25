#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// Replaces the file's content as one step: the content goes to a temporary
// file in the same folder, ".name.saving", reaches the disk, and only then
// takes the file's name; one left by a write that was cut short (a killed
// program) is replaced, so none piles up. Through a symbolic link, also a
// dangling one, the file it names is written and the link stays. Throws
// Error "<failure> "name": reason" (Cannot save "curve.vtl": No space left
// on device) when any step fails, or when the name is a folder or anything
// else but a regular file; the file is then as it was and no temporary file
// is left behind.
void ReplaceFile(const std::string& fileName, std::string_view content, std::string_view failure = "Cannot save");

}  // namespace vantorel
