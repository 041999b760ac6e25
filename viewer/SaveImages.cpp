/*
 * Brings up the image saver and gathers what it exports: the drawing, with the bounds and
 * parameters as the fields show them, not formatted anew from the values.
 */
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::OnSaveImages() {
    ImagesToSave->show();
    ImagesToSave->raise();
    ImagesToSave->activateWindow();
}

TPageInput TVantorel2D::PageToExport() {
    TPageInput input{Drawing, {}, {xMinEdit->Text(), xMaxEdit->Text(), yMinEdit->Text(), yMaxEdit->Text()}};
    for (std::int32_t g = 1; g <= kParameterGroups; ++g)
        for (std::int32_t i = 1; i <= ParameterCount(g); ++i)
            input.ParamCaptions[g - 1][i - 1] = ParamEdit({g, i}).Text();
    return input;
}

}  // namespace vantorel
