#include "viewer/FVantorel2D.h"


namespace vantorel {
namespace {

// The light cream of the window and the meters.
constexpr TColor kWindowColor = 0xB0E8FF;

}  // namespace

// The controls exist with their settings by now; every other field starts at
// its declared value (no formula, nothing drawn, the document modified).
void TVantorel2D::FormCreate() { SetColor(kWindowColor); }

void TVantorel2D::FormShow() {
    Workspace.StartValues(Random);
    OpenStartDocument();
}


void TVantorel2D::Inform(const std::string& message) { InfoBar->SetText(message); }

}  // namespace vantorel
