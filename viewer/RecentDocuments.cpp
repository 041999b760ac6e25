/*
 * Keeps a list of file names in the user's settings. No copy stays in memory: a change reads the
 * stored list, edits it and writes it back whole. Names are compared as exact text, so two
 * spellings of one path are two entries.
 */
#include "viewer/RecentDocuments.h"

#include <algorithm>

#include <QSettings>
#include <QStringList>

#include "export/ImagesToSave.h"

namespace vantorel {
namespace {

constexpr const char* kRecentDocumentsKey = "recentDocuments";

void SaveRecentDocuments(const std::vector<std::string>& fileNames) {
    QStringList list;
    for (const std::string& fileName : fileNames) list.append(QString::fromStdString(fileName));
    QSettings(kSettingsOwner, kSettingsOwner).setValue(kRecentDocumentsKey, list);
}

}  // namespace

std::vector<std::string> RecentDocuments() {
    std::vector<std::string> fileNames;
    for (const QString& fileName : QSettings(kSettingsOwner, kSettingsOwner).value(kRecentDocumentsKey).toStringList())
        fileNames.push_back(fileName.toStdString());
    return fileNames;
}

void AddRecentDocument(const std::string& fileName) {
    std::vector<std::string> fileNames = RecentDocuments();
    // Erasing first prevents a double entry: with eight stored, adding one of them gives 7, then
    // 8, and nothing is cut; a new name gives 9, and the last goes.
    std::erase(fileNames, fileName);
    fileNames.insert(fileNames.begin(), fileName);
    if (fileNames.size() > kRecentDocuments) fileNames.resize(kRecentDocuments);
    SaveRecentDocuments(fileNames);
}

void RemoveRecentDocument(const std::string& fileName) {
    std::vector<std::string> fileNames = RecentDocuments();
    std::erase(fileNames, fileName);
    SaveRecentDocuments(fileNames);
}

}  // namespace vantorel
