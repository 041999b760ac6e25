#include "common/Error.h"
#include "document/DocumentFile.h"
#include "document/DocumentNames.h"
#include "document/DocumentValues.h"
#include "workspace/Workspace.h"

namespace vantorel {

bool TWorkspace::Open(const std::string& fileName) {
    TDocument document;
    try {
        document = ReadDocument(fileName);
    } catch (const Error& error) {
        Tell(error.what(), true);
        return false;
    }
    // The whole document is good: only now do the texts, the values and the
    // document's name change, and nothing of the last one plays on.
    PauseAll();
    TFieldSet changed;
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        if (Text(field) != document.Fields[static_cast<std::size_t>(field)]) changed.set(static_cast<std::size_t>(field));
    Typed = document;
    Model.ParamValue = DocumentParameterValues(document);
    Model.Looks = document.Looks;
    for (TWorkspaceListener* listener : Listeners) listener->LooksChanged();
    // Read back as they were checked when the document was read.
    for (std::size_t n = 0; n < document.Ranges.size(); ++n)
        Model.Ranges[n] = document.Ranges[n] ? std::optional<TParameterRange>(ReadRange(*document.Ranges[n]))
                                             : std::optional<TParameterRange>();
    // Every meter follows its value, changed or not.
    for (const TParamAddress a : kParametersInOrder) changed.set(static_cast<std::size_t>(FieldOfParameter(a)));
    TellFields(changed);
    // Save writes to the file the document came from.
    Name(fileName, NameWithoutExtension(fileName, kDocumentExtension));
    // A Draw that fails tells itself and does not undo the Open.
    Draw();
    MarkSaved();
    // Steps of another document are not to be undone into this one.
    Steps.Clear();
    return true;
}

void TWorkspace::SaveAs(const std::string& fileName) {
    WriteDocument(fileName, Typed);
    MarkSaved();
    Name(fileName, SavedCaption(fileName));
}

void TWorkspace::Save() {
    WriteDocument(SaveFileName, Typed);
    MarkSaved();
}

void TWorkspace::Name(const std::string& fileName, std::string caption) {
    SaveFileName = fileName;
    DocumentCaption = std::move(caption);
    for (TWorkspaceListener* listener : Listeners) listener->CaptionChanged();
    TellModified();
}

}  // namespace vantorel
