/*
 * Starts the program and runs it until its event loop ends. The environment is checked first, so
 * that a missing display gives a plain message and exit code 1 before an application object
 * exists. The desktop, window and image saver are locals of one function, tied together before the
 * loop starts.
 */
#include "viewer/ProgramBody.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "export/ImagesToSave.h"
#include "platform/QtDesktop.h"
#include "viewer/FVantorel2D.h"
#include "viewer/InterfaceSize.h"

namespace vantorel {

namespace {

// Qt's own words for a missing display are about its platform plugin.
constexpr const char* kNoDisplay =
    "vantorel2d: no display to show the window on (DISPLAY is not set): run it under xvfb-run, or use the "
    "command-line tool vantorel2d-cli\n";

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. QT_QPA_PLATFORM is enough alone, as it can name a
        // platform that needs no display, such as offscreen.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

std::mt19937_64 ClockSeededRandom() {
    return std::mt19937_64(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int RunVantorel2D(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    ApplySavedInterfaceSize();
    TApplication application(argc, argv);
    application.SetTitle("Vantorel2D");
    TQtDesktop desktop;
    std::mt19937_64 random = ClockSeededRandom();
    TVantorel2D window(desktop, random);
    desktop.SetParent(&window);
    // Declared after the window and so destroyed before it: the window its callbacks refer to
    // outlives them.
    TImagesToSave imagesToSave(
        &window, desktop, [&window] { return window.PageToExport(); },
        [&window](const std::string& message) { window.Inform(message); });
    window.ImagesToSave = &imagesToSave;
    // The application has taken its own options out of the arguments.
    window.ReadCommandLineDocument({argv + 1, argv + argc});
    return application.Run(window);
}

}  // namespace vantorel
