#include <array>
#include <filesystem>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "document/DocumentNames.h"
#include "document/DocumentValues.h"
#include "viewer/FVantorel2D.h"
#include "viewer/MeterScale.h"

namespace vantorel {
namespace {

// The save dialog keeps this title once the save question has used it.
constexpr const char* kSaveQuestionTitle = "Save changes?";

// Anything under the name, a dangling link too, is something a save would replace.
bool FileExists(const std::string& fileName) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(fileName, ignored));
}

std::string ReplaceQuestion(const std::string& fileName) {
    return "\"" + std::filesystem::path(fileName).filename().string() + "\" already exists. Do you want to replace it?";
}

// The edit of a domain or parameter field of the document.
TEdit& FieldEdit(TVantorel2D& window, std::int32_t field) {
    const std::array<TEdit*, kDomainFields> domainEdits{window.xMinEdit, window.xMaxEdit, window.yMinEdit,
                                                       window.yMaxEdit};
    return field < kFirstParameterField ? *domainEdits[field - kFirstDomainField]
                                        : window.ParamEdit(ParameterOfField(field));
}

TDocument FieldTexts(TVantorel2D& window) {
    TDocument document;
    document.Fields[kFormulaField] = window.fEdit->Text();
    for (std::int32_t field = kFirstDomainField; field < kDocumentFields; ++field)
        document.Fields[field] = FieldEdit(window, field).Text();
    return document;
}

// Only changed texts are set: the other fields keep their cursor, and the memo its undo steps.
void ShowFieldTexts(TVantorel2D& window, const TDocument& document) {
    if (window.fEdit->Text() != document.Fields[kFormulaField]) window.fEdit->SetText(document.Fields[kFormulaField]);
    for (std::int32_t field = kFirstDomainField; field < kDocumentFields; ++field) {
        TEdit& edit = FieldEdit(window, field);
        if (edit.Text() != document.Fields[field]) edit.SetText(document.Fields[field]);
    }
}

}  // namespace

void TVantorel2D::WriteToDisk(const std::string& fileName) { WriteDocument(fileName, FieldTexts(*this)); }

bool TVantorel2D::TryWriteToDisk(const std::string& fileName) {
    try {
        WriteToDisk(fileName);
        RememberRecent(fileName);
        return true;
    } catch (const Error& error) {
        Inform(error.what());
        Desktop.Beep();
        return false;
    }
}

bool TVantorel2D::MayDropChanges(TDropReason reason) {
    const char* before = reason == TDropReason::Opening ? " before opening another document?" : " before exiting?";
    switch (Desktop.Confirm("Save changes made to " + Caption() + before)) {
        case TModalResult::Yes:
            return WantToSave();
        case TModalResult::No:
            return true;
        case TModalResult::Cancel:
            return false;
    }
    return false;
}

void TVantorel2D::Open() {
    if (Drawing.Modified && !MayDropChanges(TDropReason::Opening)) return;
    OpenDialog1.HideReadOnly = true;
    OpenDialog1.NoChangeDir = true;
    OpenDialog1.FileMustExist = true;
    OpenDialog1.Resizable = false;
    // Until a document opens or the user gives up, a failure shows the
    // dialog again; a document that failed has changed nothing.
    for (;;) {
        std::string fileName;
        if (!Desktop.RunOpenDialog(OpenDialog1, fileName)) return;
        if (OpenDocument(fileName)) return;
    }
}

void TVantorel2D::OpenFile(const std::string& fileName) {
    if (Drawing.Modified && !MayDropChanges(TDropReason::Opening)) return;
    OpenDocument(fileName);
}

bool TVantorel2D::OpenDocument(const std::string& fileName) {
    TDocument document;
    try {
        document = ReadDocument(fileName);
    } catch (const Error& error) {
        Desktop.Beep();
        Inform(error.what());
        return false;
    }
    // The whole document is good: only now do the fields, the values, the
    // caption and the document's name change.
    ShowFieldTexts(*this, document);
    const TParameterTable values = DocumentParameterValues(document);
    for (const TParamAddress a : kParametersInOrder) {
        ParamValue(a) = values.Value(a.Group, a.Index);
        MeterPos(a) = MeterColumn(ParamValue(a));
        PaintMeter(ParamMeter(a));
    }
    OpenedFileName = fileName;
    SetCaption(NameWithoutExtension(OpenedFileName, kDocumentExtension));
    // Save writes to the file the document came from.
    SaveFileName = OpenedFileName;
    RememberRecent(OpenedFileName);
    // A Draw that fails reports itself and does not undo the Open.
    ReadAndDraw();
    Drawing.Modified = false;
    // Steps of another document are not to be undone into this one.
    History.Clear();
    return true;
}

void TVantorel2D::Save() {
    if (!Drawing.Modified) return;
    if (SaveFileName.empty()) {
        SaveAs();
        return;
    }
    // Save As and Open gave SaveFileName its extension.
    if (TryWriteToDisk(SaveFileName)) Drawing.Modified = false;
}

void TVantorel2D::SaveAs() { SaveUnderNewName(); }

bool TVantorel2D::SaveUnderNewName() {
    std::string fileName;
    for (;;) {
        std::string chosenName;
        if (!Desktop.RunSaveDialog(SaveDialog1, chosenName)) return false;
        fileName = SaveAsName(chosenName);
        if (!FileExists(fileName)) break;
        const TModalResult answer = Desktop.Confirm(ReplaceQuestion(fileName));
        if (answer == TModalResult::Yes) break;
        // No: another name; Cancel: no save at all.
        if (answer == TModalResult::Cancel) return false;
    }
    // A name that could not be written is not the document's name.
    if (!TryWriteToDisk(fileName)) return false;
    SaveFileName = fileName;
    Drawing.Modified = false;
    SetCaption(SavedCaption(fileName));
    return true;
}

bool TVantorel2D::WantToSave() {
    if (!SaveFileName.empty()) {
        if (!TryWriteToDisk(SaveFileName)) return false;
        Drawing.Modified = false;
        return true;
    }
    SaveDialog1.Title = kSaveQuestionTitle;
    return SaveUnderNewName();
}

bool TVantorel2D::CloseQuery() { return !Drawing.Modified || MayDropChanges(TDropReason::Exiting); }

void TVantorel2D::ReadCommandLineDocument(const std::vector<std::string>& arguments) {
    // By its full name: the name in Open Recent and Save's target are the
    // file named where the program was started.
    if (!arguments.empty() && IsDocumentArgument(arguments.front()))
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
