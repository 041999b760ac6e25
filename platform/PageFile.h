#pragma once

#include <string>

#include <QByteArray>

namespace vantorel {

// Writes a page's bytes under the name as one step (ReplaceFile): a write
// that is cut short leaves the earlier file, and the temporary file it may
// leave, ".name.saving.XXXXXX", is removed by the next write of that page.
// Throws Error "Cannot write "name": reason".
void WritePageFile(const std::string& fileName, const QByteArray& bytes);

}  // namespace vantorel
