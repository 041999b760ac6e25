#include <array>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Json.h"
#include "cli/render/OffscreenPainting.h"
#include "cli/render/RenderDocument.h"
#include "document/DocumentFile.h"
#include "document/DocumentValues.h"
#include "export/ExportFileName.h"
#include "export/ExportPage.h"
#include "model/FieldValue.h"
#include "model/FormulaPieces.h"

namespace vantorel::cli {
namespace {

// The document's domain fields, each read as Draw It reads its field.
double DomainValue(const TDocument& document, std::int32_t k) {
    return FieldValue(TrimControls(document.Fields[kFirstDomainField + k]));
}

TPageInput PageInputOf(const TDrawing& drawing, const TDocument& document) {
    TPageInput input{drawing, {}, {}};
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        const TParamAddress a = ParameterOfField(field);
        input.ParamCaptions[a.Group - 1][a.Index - 1] = document.Fields[field];
    }
    for (std::int32_t k = 0; k < kDomainFields; ++k) input.DomainCaptions[k] = document.Fields[kFirstDomainField + k];
    return input;
}

}  // namespace

std::string RenderDocument(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"title", "text"}, 2, {"no-input", "transparent", "axis-numbers"});

    // As Open: the fields from the document, the parameter values from their texts.
    const TDocument document = ReadDocument(arguments.Positional[0]);
    auto drawing = std::make_unique<TDrawing>();
    drawing->ParamValue = DocumentParameterValues(document);
    // As Draw It: the domain fields in their order, then the formulas.
    const double xMin = DomainValue(document, 0);
    const double xMax = DomainValue(document, 1);
    const double yMin = DomainValue(document, 2);
    const double yMax = DomainValue(document, 3);
    drawing->Draw({xMin, yMin}, {xMax, yMax}, document.Fields[kFormulaField]);

    // As the export dialog's OK with these settings.
    const TPageSettings settings{arguments.Option("title", ""),
                                 {!arguments.Flag("no-input"), arguments.Options.count("text") != 0},
                                 arguments.Option("text", ""), arguments.Flag("transparent"),
                                 arguments.Flag("axis-numbers")};
    const std::string fileName = ExportFileName(arguments.Positional[1]);
    const TOffscreenPainting painting;
    TExportPage page;
    page.Write(fileName, PageInputOf(*drawing, document), settings);
    // The pieces Draw It would have named in the status bar, as trace lists them.
    std::string errors;
    for (const std::string& message : drawing->FormulaMessages) errors += (errors.empty() ? "" : ",") + JsonString(message);
    return "{\"written\":" + JsonString(fileName) + ",\"width\":" + std::to_string(kPageWidth) +
           ",\"height\":" + std::to_string(page.PageHeight()) + ",\"errors\":[" + errors + "]}";
}

}  // namespace vantorel::cli
