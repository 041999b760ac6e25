#include "tracer/FormulaPieces.h"

namespace vantorel {

std::string TrimControls(const std::string& text) {
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 33; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isControl(text[first])) ++first;
    while (last > first && isControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::vector<std::string> SplitFormulaText(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace vantorel
