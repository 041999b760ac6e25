#include "platform/StringList.h"

#include <fstream>
#include <iterator>

#include "common/Error.h"
#include "common/SplitLines.h"

namespace vantorel {

void TStringList::LoadFromFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw Error("Cannot open file \"" + fileName + "\"");
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw Error("Cannot read file \"" + fileName + "\"");

    Lines = SplitLines(content);
}

void TStringList::SaveToFile(const std::string& fileName) const {
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file) throw Error("Cannot create file \"" + fileName + "\"");
    for (const std::string& line : Lines) file << line << '\n';
    file.close();
    if (!file) throw Error("Cannot write file \"" + fileName + "\"");
}

const std::string& TStringList::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count()) throw Error("List index (" + std::to_string(index) + ") out of bounds");
    return Lines[static_cast<std::size_t>(index)];
}

}  // namespace vantorel
