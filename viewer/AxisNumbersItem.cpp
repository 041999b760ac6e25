#include "platform/UserSettings.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::AddAxisNumbersItem(QMenu& view) {
    AxisNumbersItem = &AddMenuItem(view, "Axis Numbers and Grid", [this] {
        ChooseAxisNumbersAndGrid(AxisNumbersItem->isChecked());
        // Before the first drawing the panel has no domain to number.
        if (Drawing.CurvesValid()) DrawCurves();
    });
    AxisNumbersItem->setCheckable(true);
    AxisNumbersItem->setChecked(AxisNumbersAndGridChosen());
}

}  // namespace vantorel
