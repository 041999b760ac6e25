#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// Replaces the file's content as one step: the content goes to a temporary
// file of this save's own in the same folder, ".name.saving.XXXXXX",
// reaches the disk, and only then takes the file's name, so that saves of
// one name at the same moment, on two threads or in two programs, each
// succeed and the last to finish holds the name. One left by a write that
// was cut short (a killed program), also ".name.saving" of older versions,
// is removed by the next save of that name, so none piles up. A new file
// gets the mode any new file gets; a replaced one keeps its own. Through a
// symbolic link, also a dangling one, the file it names is written and the
// link stays. Throws Error "<failure> "name": reason" (Cannot save
// "curve.vtl": No space left on device) when any step fails, or when the
// name is a folder or anything else but a regular file; the file is then
// as it was and no temporary file is left behind. Safe on any thread.
void ReplaceFile(const std::string& fileName, std::string_view content, std::string_view failure = "Cannot save");

}  // namespace vantorel
