#include "cli/render/OffscreenPainting.h"

#include <cstdlib>

#include <QGuiApplication>

namespace vantorel::cli {
namespace {

// Qt keeps references to these for the application's whole life.
int ArgumentCount = 1;
char ProgramName[] = "vantorel2d-cli";
char* ProgramArguments[] = {ProgramName, nullptr};

}  // namespace

TOffscreenPainting::TOffscreenPainting() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application = std::make_unique<QGuiApplication>(ArgumentCount, ProgramArguments);
}

TOffscreenPainting::~TOffscreenPainting() = default;

}  // namespace vantorel::cli
