#include "model/Drawing.h"

namespace vantorel {

void TDrawing::StartOver() {
    DomainRecord = TDomainRecord{};
    CurveStore.InitializeCurves(true, 0);
    FormulaSet.Clear();
    Values = TParameterTable{};
    FormulaLooks = TFormulaLooks{};
    ParameterRanges = {};
    ScalesLocked = false;
    Marks = {};
    Faults.clear();
    HomeMinCorner = {};
    HomeMaxCorner = {};
    DrawnText.clear();
    Valid = false;
}

}  // namespace vantorel
