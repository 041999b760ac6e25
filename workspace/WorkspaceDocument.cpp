#include "common/Error.h"
#include "document/DocumentFile.h"
#include "document/DocumentNames.h"
#include "document/DocumentValues.h"
#include "model/FieldText.h"
#include "workspace/Workspace.h"

namespace vantorel {

bool TWorkspace::Open(const std::string& fileName) {
    TReadDocument read;
    try {
        read = ReadDocumentFields(fileName);
    } catch (const Error& error) {
        Tell(error.what(), true);
        return false;
    }
    // The whole document is read: only now do the texts, the values and the
    // document's name change, and nothing of the last one plays on.
    PauseAll();
    const TDocument& document = read.Document;
    const TFieldProblems problems = DocumentProblems(document);
    TFieldSet changed;
    TFieldSet refused;
    for (std::int32_t field = 0; field < kDocumentFields; ++field) {
        const auto bit = static_cast<std::size_t>(field);
        refused.set(bit, !problems[bit].empty());
        if (Text(field) != document.Fields[bit] || Refused(field) != refused.test(bit)) changed.set(bit);
    }
    Typed = document;
    TakenTexts = document.Fields;
    // Every text is as saved, and reads back as its value.
    ValueTexts = {};
    RefusedFields = refused;
    // Read back as they were checked when the document was read.
    TParameterRanges ranges;
    for (std::size_t n = 0; n < document.Ranges.size(); ++n)
        ranges[n] = document.Ranges[n] ? std::optional<TParameterRange>(ReadRange(*document.Ranges[n]))
                                       : std::optional<TParameterRange>();
    Model.TakeOpened(DocumentParameterValues(document, problems), document.Looks, ranges);
    Model.TakeEqualScales(document.EqualScales);
    for (TWorkspaceListener* listener : Listeners) listener->LooksChanged();
    // Every meter follows its value, changed or not.
    for (const TParamAddress a : kParametersInOrder) changed.set(static_cast<std::size_t>(FieldOfParameter(a)));
    TellFields(changed);
    // Save writes to the file the document came from.
    Name(fileName, NameWithoutExtension(fileName, kDocumentExtension));
    bool domainHolds = true;
    for (std::int32_t field = kFirstDomainField; field < kFirstParameterField; ++field)
        domainHolds = domainHolds && !Refused(field);
    // A Draw that fails tells itself and does not undo the Open; the curves
    // of the last document are no picture of this one.
    if (!domainHolds || !Draw()) {
        Model.ForgetFormulas();
        TellPicture();
    }
    if (const std::string problem = FirstProblem(problems, read.LineOf); !problem.empty())
        Tell("\"" + fileName + "\" holds a field that is not taken: " + problem, true);
    MarkSaved();
    // Steps of another document are not to be undone into this one.
    Steps.Clear();
    return true;
}

TDocument TWorkspace::Document() const {
    TDocument document = Typed;
    for (const TParamAddress a : kParametersInOrder) {
        const std::string& given = ValueTexts[static_cast<std::size_t>(ListPosition(a))];
        std::string& text = document.Fields[static_cast<std::size_t>(FieldOfParameter(a))];
        if (!given.empty() && text == given) text = RoundTripText(Model.ParamValue().Value(a.Group, a.Index));
    }
    return document;
}

std::string TWorkspace::SaveProblem() const { return ReadBackProblem(Document()); }

void TWorkspace::SaveAs(const std::string& fileName) {
    WriteDocument(fileName, Document());
    MarkSaved();
    Name(fileName, SavedCaption(fileName));
}

void TWorkspace::Save() {
    WriteDocument(SaveFileName, Document());
    MarkSaved();
}

void TWorkspace::Name(const std::string& fileName, std::string caption) {
    SaveFileName = fileName;
    DocumentCaption = std::move(caption);
    for (TWorkspaceListener* listener : Listeners) listener->CaptionChanged();
}

}  // namespace vantorel
