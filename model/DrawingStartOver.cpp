#include "model/Drawing.h"

namespace vantorel {

void TDrawing::StartOver() {
    Domain = TDomainRecord{};
    Store.InitializeCurves(true, 0);
    Formulas.Clear();
    ParamValue = TParameterTable{};
    Looks = TFormulaLooks{};
    Ranges = {};
    ScalesLocked = false;
    Retrace = {};
    FormulaFaults.clear();
    HomeMinCorner = {};
    HomeMaxCorner = {};
    FormulaText.clear();
    CurvesValid = false;
    Modified = false;
}

}  // namespace vantorel
