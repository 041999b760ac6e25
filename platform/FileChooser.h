#pragma once

#include <string>

#include "platform/Desktop.h"

namespace vantorel {

// The file dialogs of documents, pages and animations, through desktop:
// each starts in the folder of the file last chosen in any of them, which
// the user's settings keep between runs, and a file chosen makes its folder
// the next one's. True with the chosen name, false when the user cancels.
bool ChooseFileToOpen(TDesktop& desktop, const TFileDialogOptions& options, std::string& fileName);
bool ChooseFileToSave(TDesktop& desktop, const TFileDialogOptions& options, std::string& fileName);

}  // namespace vantorel
