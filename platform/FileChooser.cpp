#include "platform/FileChooser.h"

#include <filesystem>

#include "platform/UserSettings.h"

namespace vantorel {
namespace {

bool ChooseFile(bool (TDesktop::*run)(const TFileDialogOptions&, std::string&), TDesktop& desktop,
                const TFileDialogOptions& options, std::string& fileName) {
    TFileDialogOptions inLastFolder = options;
    if (inLastFolder.Folder.empty()) inLastFolder.Folder = LastFolderUsed();
    if (!(desktop.*run)(inLastFolder, fileName)) return false;
    KeepLastFolder(std::filesystem::absolute(fileName).parent_path().string());
    return true;
}

}  // namespace

bool ChooseFileToOpen(TDesktop& desktop, const TFileDialogOptions& options, std::string& fileName) {
    return ChooseFile(&TDesktop::RunOpenDialog, desktop, options, fileName);
}

bool ChooseFileToSave(TDesktop& desktop, const TFileDialogOptions& options, std::string& fileName) {
    return ChooseFile(&TDesktop::RunSaveDialog, desktop, options, fileName);
}

}  // namespace vantorel
