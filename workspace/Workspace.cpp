#include "workspace/Workspace.h"

#include <utility>

#include "model/DefaultFormulas.h"
#include "model/FieldText.h"

namespace vantorel {
namespace {

// Parameter fields show their values with this many characters.
constexpr std::int32_t kParamTextLength = 7;

// A fresh workspace: the default formulas on the square -2..2, the
// parameters at 0 until they get their start values.
TDocument StartTexts() {
    TDocument texts;
    texts.Fields[kFormulaField] = kDefaultFormulas;
    texts.Fields[kFirstDomainField] = "-2";
    texts.Fields[kFirstDomainField + 1] = "2";
    texts.Fields[kFirstDomainField + 2] = "-2";
    texts.Fields[kFirstDomainField + 3] = "2";
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) texts.Fields[field] = "0";
    return texts;
}

}  // namespace

TWorkspace::TWorkspace(TTraceJobs::TPost post)
    : Typed(StartTexts()), SavedTexts(Typed), TakenTexts(Typed.Fields), DocumentCaption(kUntitledCaption), Jobs(post ? std::make_unique<TTraceJobs>(std::move(post)) : nullptr) {}

void TWorkspace::StartValues(std::mt19937_64& random) {
    Model.TakeRandomParameters(random);
    for (const TParamAddress a : kParametersInOrder) ShowParameter(a);
    SavedTexts = Typed;
}

void TWorkspace::New(std::mt19937_64& random) {
    PauseAll();
    // No trace of the last document may come back into the new one.
    TraceWaiting = false;
    WaitingRetrace = {};
    if (Tracing()) {
        Jobs->Stop();
        for (TWorkspaceListener* listener : Listeners) listener->TracingEnded();
    }
    Model.StartOver();
    Steps.Clear();
    Typed = StartTexts();
    RefusedFields.reset();
    StartValues(random);
    TakenTexts = Typed.Fields;
    ShowLooks();
    ShowRanges();
    ShowFormulaMessages(false);
    TellFields(TFieldSet().set());
    for (std::uint64_t& version : CurveVersions) ++version;
    TellPicture();
    Name("", kUntitledCaption);
    MarkSaved();
}

void TWorkspace::Type(std::int32_t field, const std::string& text) {
    Typed.Fields[static_cast<std::size_t>(field)] = text;
    Changed(true);
}

void TWorkspace::Hold(std::int32_t field, const std::string& text) {
    Typed.Fields[static_cast<std::size_t>(field)] = text;
}

void TWorkspace::Show(std::int32_t field, const std::string& text) {
    Typed.Fields[static_cast<std::size_t>(field)] = text;
    TakenTexts[static_cast<std::size_t>(field)] = text;
    TellFields(TFieldSet().set(static_cast<std::size_t>(field)));
}

void TWorkspace::ShowDomain() {
    const TDomainRecord& domain = Model.Domain();
    // Every digit: Save writes the field, and Draw It reads it back.
    const std::array<double, kDomainFields> bounds{domain.MinCorner()[0], domain.MaxCorner()[0], domain.MinCorner()[1],
                                                   domain.MaxCorner()[1]};
    TFieldSet fields;
    for (std::int32_t k = 0; k < kDomainFields; ++k) {
        const auto index = static_cast<std::size_t>(kFirstDomainField + k);
        Typed.Fields[index] = TakenTexts[index] = RoundTripText(bounds[k]);
        fields.set(index);
    }
    TellFields(fields);
}

std::string ParameterFieldText(double value) {
    std::string text;
    FormatCut(text, kParamTextLength, value);
    return text;
}

void TWorkspace::ShowParameter(TParamAddress a) {
    std::string& text = ValueTexts[static_cast<std::size_t>(ListPosition(a))];
    text = ParameterFieldText(Model.ParamValue().Value(a.Group, a.Index));
    Show(FieldOfParameter(a), text);
}

void TWorkspace::TellFields(const TFieldSet& fields) {
    for (TWorkspaceListener* listener : Listeners) listener->FieldsChanged(fields);
}

void TWorkspace::TellPicture() {
    for (TWorkspaceListener* listener : Listeners) listener->PictureChanged();
}

void TWorkspace::Tell(const std::string& message, bool fault) {
    for (TWorkspaceListener* listener : Listeners) listener->Told(message, fault);
}

}  // namespace vantorel
