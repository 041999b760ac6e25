/*
 * Completes the name chosen for an export and picks the page format from its extension.
 */
#include "export/ExportFileName.h"

#include <cctype>
#include <filesystem>

namespace vantorel {

std::string ExportFileName(const std::string& chosen) {
    // "curve.jpeg" has a "j" in that place, so it becomes "curve.jpeg.png".
    if (chosen.size() >= 4 && chosen[chosen.size() - 4] == '.') return chosen;
    return chosen + ".png";
}

TPageFormat PageFormatOf(const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    // tolower is undefined for negative char values, hence the cast.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".svg") return TPageFormat::Svg;
    if (extension == ".pdf") return TPageFormat::Pdf;
    return TPageFormat::Image;
}

}  // namespace vantorel
