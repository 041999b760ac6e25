#include "cli/Arguments.h"
#include "cli/Json.h"
#include "cli/render/LookOptions.h"
#include "cli/render/OffscreenPainting.h"
#include "cli/render/RenderDocument.h"
#include "common/Error.h"
#include "export/ExportFileName.h"
#include "export/ExportPage.h"
#include "export/PageInput.h"
#include "workspace/Workspace.h"

namespace vantorel::cli {
namespace {

// What the workspace tells while it opens and draws: a fault ends the render.
class TFaults : public TWorkspaceListener {
public:
    void Told(const std::string& message, bool fault) override {
        if (fault && First.empty()) First = message;
    }

    std::string First;
};

}  // namespace

std::string RenderDocument(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"title", "text"}, 2, {"no-input", "transparent", "axis-numbers"},
                                                {"colour", "hide"});

    // Opened and drawn as the window opens a document, its traces on this thread.
    const auto workspace = std::make_unique<TWorkspace>();
    TFaults faults;
    workspace->AddListener(faults);
    workspace->Open(arguments.Positional[0]);
    if (!faults.First.empty()) throw Error(faults.First);
    // The options win over the document, as if the user had chosen them.
    const TFormulaLooks looks = LooksWithOptions(workspace->Looks(), arguments);
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        const TFormulaLook& look = looks[static_cast<std::size_t>(k - 1)];
        if (look.Colour) workspace->SetColour(k, *look.Colour);
        workspace->SetShown(k, look.Shown);
    }
    const TDrawing& drawing = workspace->Drawing();

    // As the export dialog's OK with these settings.
    const TPageSettings settings{arguments.Option("title", ""),
                                 {!arguments.Flag("no-input"), arguments.Options.count("text") != 0},
                                 arguments.Option("text", ""), arguments.Flag("transparent"),
                                 arguments.Flag("axis-numbers")};
    const std::string fileName = ExportFileName(arguments.Positional[1]);
    const TOffscreenPainting painting;
    TExportPage page;
    page.Write(fileName, PageInputOf(drawing, workspace->Texts()), settings);
    // The pieces Draw It would have named in the status bar, as trace lists them.
    std::string errors;
    for (const std::string& message : drawing.FormulaMessages) errors += (errors.empty() ? "" : ",") + JsonString(message);
    return "{\"written\":" + JsonString(fileName) + ",\"width\":" + std::to_string(kPageWidth) +
           ",\"height\":" + std::to_string(page.PageHeight()) + ",\"errors\":[" + errors + "]}";
}

}  // namespace vantorel::cli
