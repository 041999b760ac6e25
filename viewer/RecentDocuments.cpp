#include "viewer/RecentDocuments.h"

#include <algorithm>

#include "platform/UserSettings.h"

namespace vantorel {
std::vector<std::string> RecentDocuments() { return RecentDocumentsKept(); }

void AddRecentDocument(const std::string& fileName) {
    std::vector<std::string> fileNames = RecentDocuments();
    std::erase(fileNames, fileName);
    fileNames.insert(fileNames.begin(), fileName);
    if (fileNames.size() > kRecentDocuments) fileNames.resize(kRecentDocuments);
    KeepRecentDocuments(fileNames);
}

void RemoveRecentDocument(const std::string& fileName) {
    std::vector<std::string> fileNames = RecentDocuments();
    std::erase(fileNames, fileName);
    KeepRecentDocuments(fileNames);
}

}  // namespace vantorel
