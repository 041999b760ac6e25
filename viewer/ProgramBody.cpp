#include "viewer/ProgramBody.h"

#include "platform/Application.h"
#include "export/ImagesToSave.h"
#include "platform/QtDesktop.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

int RunVantorel2D(int argc, char** argv) {
    TApplication application(argc, argv);
    application.SetTitle("Vantorel2D");
    TQtDesktop desktop;
    TVantorel2D window(desktop);
    desktop.SetParent(&window);
    TImagesToSave imagesToSave(
        &window, desktop, [&window] { return window.PageToExport(); },
        [&window](const std::string& message) { window.Inform(message); }, window.ExportMessage);
    window.ImagesToSave = &imagesToSave;
    // The application has taken its own options out of the arguments.
    window.ReadCommandLineDocument({argv + 1, argv + argc});
    return application.Run(window);
}

}  // namespace vantorel
