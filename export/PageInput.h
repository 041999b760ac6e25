#pragma once

#include <array>
#include <string>

#include "document/Document.h"
#include "model/Drawing.h"
#include "model/ParameterTable.h"

namespace vantorel {

// What a page shows of a drawing: its formulas with the letters they use,
// their polylines and the axes, with the texts of the fields as they are
// shown, but a bound written with more digits than the view needs (see
// ViewBoundText).
struct TPageInput {
    const TDrawing& Drawing;
    // The parameter fields.
    TPerParameter<std::string> ParamCaptions;
    // xMin, xMax, yMin, yMax.
    std::array<std::string, 4> DomainCaptions;
};

// The page of a drawing whose fields hold the document's texts: those Save
// writes (TWorkspace::Document), so that a parameter set by a meter is
// listed by its exact value.
TPageInput PageInputOf(const TDrawing& drawing, const TDocument& texts);

// What the user chose to show under the curves, and the title.
struct TPageSettings {
    // Empty: no title band.
    std::string Title;
    // [0] "The input": the formulas, their parameters and the domain;
    // [1] "This text:": SubText.
    std::array<bool, 2> TextChecked{true, false};
    std::string SubText;
    // Off: the page is opaque white under everything drawn on it.
    bool Transparent = false;
    // On: the panel's light grid and tick numbers, scaled with the curves.
    bool AxisNumbers = false;
};

}  // namespace vantorel
