#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// Lines of a text file. Bytes are kept as they are; only line breaks are
// interpreted.
class TStringList {
public:
    // Replaces the lines by the file's; a line ends at CR, LF or CR LF, and
    // a last line without a break counts. Throws Error when the file cannot
    // be read.
    void LoadFromFile(const std::string& fileName);

    // Writes every line followed by LF, replacing the file. Throws Error
    // when the file cannot be written.
    void SaveToFile(const std::string& fileName) const;

    // Line `index`, counted from 0. Throws Error "List index (index) out of
    // bounds" beyond the last line.
    const std::string& operator[](std::int32_t index) const;

    void Add(std::string line) { Lines.push_back(std::move(line)); }
    void Clear() { Lines.clear(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(Lines.size()); }

private:
    std::vector<std::string> Lines;
};

}  // namespace vantorel
