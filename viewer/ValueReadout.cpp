#include "model/ValueReadout.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::ShowValues(const DomainPoint& point) { Inform(ReadoutText(Drawing, point)); }

void TVantorel2D::ShowValuesUnderPointer() {
    if (Pointer && Drawing.CurvesValid()) ShowValues(Drawing.Domain().FromPanelToDomain(*Pointer));
}

}  // namespace vantorel
