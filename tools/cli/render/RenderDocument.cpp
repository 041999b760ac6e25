#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "cli/Arguments.h"
#include "cli/Json.h"
#include "cli/render/AnimateOption.h"
#include "cli/render/LookOptions.h"
#include "cli/render/OffscreenPainting.h"
#include "cli/render/RenderDocument.h"
#include "common/Error.h"
#include "export/ExportFileName.h"
#include "export/ExportPage.h"
#include "export/PageStills.h"
#include "export/PageInput.h"
#include "export/ParameterAnimation.h"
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

// The output as given names a file: an empty name or a folder's (ending in
// "/") is refused rather than given an extension as a hidden file, and so
// is anything that exists but is no regular file (a device, a FIFO, a
// folder), as Save As refuses it, rather than written beside it under
// another name.
void CheckOutputName(const std::string& name) {
    if (std::filesystem::path(name).filename().empty()) throw Error("The output \"" + name + "\" names no file");
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw Error("Cannot write \"" + name + "\": " + (S_ISDIR(status.st_mode) ? "Is a directory" : "Not a regular file"));
}

}  // namespace

std::string RenderDocument(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"title", "text", "animate", "seconds"}, 2,
                                                {"no-input", "transparent", "axis-numbers"}, {"colour", "hide"});
    // Read before the document, so that a mistyped motion or output costs no drawing.
    std::optional<TSavedMotion> motion;
    if (const std::optional<std::string> animate = arguments.Given("animate"))
        motion = ReadAnimateOption(*animate, arguments.Given("seconds"));
    else if (arguments.Given("seconds"))
        throw Error("--seconds is the length of an --animate motion, and needs one");
    CheckOutputName(arguments.Positional[1]);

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
    workspace->CertifyCurves();
    const TDrawing& drawing = workspace->Drawing();

    // As the export dialog's OK with these settings.
    const TPageSettings settings{arguments.Option("title", ""),
                                 {!arguments.Flag("no-input"), arguments.Options.count("text") != 0},
                                 arguments.Option("text", ""), arguments.Flag("transparent"),
                                 arguments.Flag("axis-numbers")};
    const TOffscreenPainting painting;
    // An animation's name is taken as given: only its extension chooses
    // the format, and no other is guessed for it.
    const std::string fileName = motion ? arguments.Positional[1] : ExportFileName(arguments.Positional[1]);
    QSize size;
    if (motion) {
        size = WriteParameterAnimation(fileName, drawing.State(), *motion,
                                       PageStills(workspace->Document(), settings, motion->Parameter), HardwareThreads());
    } else {
        TExportPage page;
        page.Write(fileName, PageInputOf(drawing, workspace->Document()), settings);
        size = {kPageWidth, page.PageHeight()};
    }
    // The pieces Draw It would have named in the status bar, as trace lists them.
    std::string errors;
    for (const TPieceFault& fault : drawing.FormulaFaults()) errors += (errors.empty() ? "" : ",") + JsonString(fault.Message);
    const std::string frames = motion ? ",\"frames\":" + std::to_string(motion->Frames) : "";
    return "{\"written\":" + JsonString(fileName) + ",\"width\":" + std::to_string(size.width()) +
           ",\"height\":" + std::to_string(size.height()) + frames + ",\"errors\":[" + errors + "]}";
}

}  // namespace vantorel::cli
