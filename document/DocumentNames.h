#pragma once

#include <string>

namespace vantorel {

// The extension of documents, as dialogs add it and names are compared with it.
inline constexpr const char* kDocumentExtension = ".vtl";

// The part of the path after its last "/"; when that part is longer than the
// extension and ends in it, in any letter case, without it. The extension
// is given in lower case, with its full stop.
std::string NameWithoutExtension(const std::string& path, const std::string& extension);

// The name Save As writes to: the chosen name, with ".vtl" appended unless
// its file name already ends in a full stop and three characters (so
// curve.txt stays curve.txt).
std::string SaveAsName(const std::string& chosenName);

// The caption after Save As: the file name of a name SaveAsName gave,
// without its last four characters, whatever they are.
std::string SavedCaption(const std::string& savedName);

// Whether a command-line argument names a document to read at start: an
// existing file whose extension is ".vtl" in any letter case.
bool IsDocumentArgument(const std::string& argument);

}  // namespace vantorel
