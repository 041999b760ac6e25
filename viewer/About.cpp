#include "viewer/FVantorel2D.h"
#include "viewer/ManualTexts.h"

namespace vantorel {

void TVantorel2D::ShowAbout() { Desktop.ShowAbout(kAboutTitle, kAboutText); }

}  // namespace vantorel
