#include <filesystem>

#include "common/Error.h"
#include "document/DocumentNames.h"
#include "platform/FileChooser.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// The save dialog keeps this title once the save question has used it.
constexpr const char* kSaveQuestionTitle = "Save changes?";
constexpr const char* kGiveUpAnimationQuestion =
    "An animation is being saved. Give it up and exit? (Yes gives it up; No goes on saving it.)";

// Anything under the name, a dangling link too, is something a save would replace.
bool FileExists(const std::string& fileName) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(fileName, ignored));
}

std::string ReplaceQuestion(const std::string& fileName) {
    return "\"" + std::filesystem::path(fileName).filename().string() + "\" already exists. Do you want to replace it?";
}

std::string UnreadableFieldQuestion(const std::string& problem) {
    return "This field will not read back when the document opens:\n" + problem +
           "\n\nSave it anyway? The document will then open with the field not taken.";
}

}  // namespace

bool TVantorel2D::TryWriteToDisk(const std::function<void()>& write) {
    // A field that would not read back is named before anything is
    // written; the user may still save it as it is.
    if (const std::string problem = Workspace.SaveProblem();
        !problem.empty() && Desktop.Confirm(UnreadableFieldQuestion(problem)) != TModalResult::Yes)
        return false;
    try {
        write();
        RememberRecent(Workspace.FileName());
        Inform("Saved " + std::filesystem::path(Workspace.FileName()).filename().string());
        return true;
    } catch (const Error& error) {
        // The status line alone is too easily missed for a document not written.
        Inform(error.what());
        Desktop.Beep();
        Desktop.ShowMessage(error.what());
        return false;
    }
}

bool TVantorel2D::MayDropChanges(TDropReason reason) {
    const char* before = reason == TDropReason::Opening    ? " before opening another document?"
                         : reason == TDropReason::Starting ? " before starting a new document?"
                                                           : " before exiting?";
    switch (Desktop.Confirm("Save changes made to " + Workspace.Caption() + before)) {
        case TModalResult::Yes:
            return WantToSave();
        case TModalResult::No:
            return true;
        case TModalResult::Cancel:
            return false;
    }
    return false;
}

void TVantorel2D::NewDocument() {
    if (Workspace.Modified() && !MayDropChanges(TDropReason::Starting)) return;
    Workspace.New(Random);
    ShowStartNote();
}

void TVantorel2D::Open() {
    if (Workspace.Modified() && !MayDropChanges(TDropReason::Opening)) return;
    OpenDialog1.HideReadOnly = true;
    OpenDialog1.NoChangeDir = true;
    OpenDialog1.FileMustExist = true;
    OpenDialog1.Resizable = false;
    // Until a document opens or the user gives up, a failure shows the
    // dialog again; a document that failed has changed nothing.
    for (;;) {
        std::string fileName;
        if (!ChooseFileToOpen(Desktop, OpenDialog1, fileName)) return;
        if (OpenDocument(fileName)) return;
    }
}

void TVantorel2D::OpenFile(const std::string& fileName) {
    if (Workspace.Modified() && !MayDropChanges(TDropReason::Opening)) return;
    OpenDocument(fileName);
}

bool TVantorel2D::OpenDocument(const std::string& fileName) {
    if (!Workspace.Open(fileName)) return false;
    RememberRecent(fileName);
    return true;
}

void TVantorel2D::Save() {
    // A document without a file gets one, changed or not.
    if (Workspace.FileName().empty()) {
        SaveAs();
        return;
    }
    if (!Workspace.Modified()) return;
    // Save As and Open gave the file name its extension.
    TryWriteToDisk([this] { Workspace.Save(); });
}

void TVantorel2D::SaveAs() { SaveUnderNewName(); }

bool TVantorel2D::SaveUnderNewName() {
    std::string fileName;
    for (;;) {
        std::string chosenName;
        if (!ChooseFileToSave(Desktop, SaveDialog1, chosenName)) return false;
        fileName = SaveAsName(chosenName);
        if (!FileExists(fileName)) break;
        const TModalResult answer = Desktop.Confirm(ReplaceQuestion(fileName));
        if (answer == TModalResult::Yes) break;
        // No: another name; Cancel: no save at all.
        if (answer == TModalResult::Cancel) return false;
    }
    // A name that could not be written is not the document's name.
    return TryWriteToDisk([&] { Workspace.SaveAs(fileName); });
}

bool TVantorel2D::WantToSave() {
    if (!Workspace.FileName().empty()) return TryWriteToDisk([this] { Workspace.Save(); });
    SaveDialog1.Title = kSaveQuestionTitle;
    return SaveUnderNewName();
}

bool TVantorel2D::CloseQuery() {
    // Closing gives up an animation being saved, so the user is asked first.
    if (AnimationSaving.Running() && Desktop.Confirm(kGiveUpAnimationQuestion) != TModalResult::Yes) return false;
    return !Workspace.Modified() || MayDropChanges(TDropReason::Exiting);
}

void TVantorel2D::ReadCommandLineDocument(const std::vector<std::string>& arguments) {
    // By its full name: the name in Open Recent and Save's target are the
    // file named where the program was started. Any first argument but an
    // option names one: a name that cannot be opened is told at the start.
    if (!arguments.empty() && !arguments.front().empty() && !arguments.front().starts_with('-'))
        StartFileName = std::filesystem::absolute(arguments.front()).lexically_normal().string();
}

void TVantorel2D::OpenStartDocument() {
    if (!StartFileName) return;
    const std::string fileName = *StartFileName;
    StartFileName.reset();
    // No question: nothing was typed yet. A document that fails is told
    // of, and the window starts as always.
    OpenDocument(fileName);
}

}  // namespace vantorel
