#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantorel {

// How many documents File > Open Recent keeps.
inline constexpr std::size_t kRecentDocuments = 8;

// The documents last opened or saved, newest first, as the user's settings
// keep them between runs.
std::vector<std::string> RecentDocuments();
// fileName becomes the newest; the oldest beyond kRecentDocuments go.
void AddRecentDocument(const std::string& fileName);
void RemoveRecentDocument(const std::string& fileName);

}  // namespace vantorel
