/*
 * Derives file names and captions from document paths by plain string work, and decides whether a
 * start argument is a document. Each of these functions first cuts the path down to its file name,
 * so a full stop in a folder's name does not count. Only the argument check touches the disk.
 */
#include "document/DocumentNames.h"

#include <algorithm>
#include <filesystem>

namespace vantorel {
namespace {

// A full stop and three characters.
constexpr std::size_t kExtensionLength = 4;

std::string FileNamePart(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

std::string NameWithoutExtension(const std::string& path, const std::string& extension) {
    const std::string name = FileNamePart(path);
    const std::size_t length = extension.size();
    // Strictly longer, so a file called just ".vtl" keeps its name, while "Curve.VTL" with ".vtl"
    // gives "Curve".
    if (name.size() > length && LowerCase(name.substr(name.size() - length)) == extension)
        return name.substr(0, name.size() - length);
    return name;
}

std::string SaveAsName(const std::string& chosenName) {
    // Only the file name is looked at: a full stop in a folder's name is no extension.
    const std::string name = FileNamePart(chosenName);
    // "curve.html" has an "h" in that place, so it becomes "curve.html.vtl".
    const bool hasExtension = name.size() >= kExtensionLength && name[name.size() - kExtensionLength] == '.';
    return hasExtension ? chosenName : chosenName + kDocumentExtension;
}

std::string SavedCaption(const std::string& savedName) {
    const std::string name = FileNamePart(savedName);
    // The min keeps the unsigned subtraction from wrapping when the name has fewer than four
    // characters.
    return name.substr(0, name.size() - std::min(name.size(), kExtensionLength));
}

bool IsDocumentArgument(const std::string& argument) {
    const std::string name = FileNamePart(argument);
    const std::size_t dot = name.rfind('.');
    // The npos test has to come first, since substr(npos) would throw.
    if (dot == std::string::npos || LowerCase(name.substr(dot)) != kDocumentExtension) return false;
    std::error_code ignored;
    // With the error code, a failed lookup gives false instead of an exception.
    return std::filesystem::is_regular_file(argument, ignored);
}

}  // namespace vantorel
