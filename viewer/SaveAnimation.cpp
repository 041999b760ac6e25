#include <exception>
#include <optional>

#include <QApplication>

#include "export/AnimationFields.h"
#include "export/PageFrames.h"
#include "export/ParameterAnimation.h"
#include "viewer/FVantorel2D.h"
#include "viewer/PanelFrames.h"

namespace vantorel {

void TVantorel2D::SaveAnimation() {
    std::optional<TParamAddress> playing;
    for (const TParamAddress a : kParametersInOrder)
        if (!playing && Workspace.Playing(a)) playing = a;
    TAnimationFields fields = DefaultAnimationFields(Drawing, playing);
    if (!Desktop.AskAnimation(AnimatedParameterNames(), fields)) return;
    try {
        // The fields are read before the file is asked for, so that a
        // mistyped value is told at once.
        const TSavedMotion motion = MotionOfFields(fields);
        AnimationDialog.Title = "Save Animation";
        AnimationDialog.DefaultExt = ".gif";
        // The extension chooses the format.
        AnimationDialog.Filter = "GIF animation (*.gif)|*.gif|WebP animation (*.webp)|*.webp";
        std::string fileName;
        if (!Desktop.RunSaveDialog(AnimationDialog, fileName)) return;
        const bool axisNumbers = AxisNumbersItem->isChecked();
        TPageSettings page;
        page.AxisNumbers = axisNumbers;
        const TFramePainterMaker framePainters =
            fields.Panel ? PanelFrames(axisNumbers) : PageFrames(Workspace.Texts(), page, motion.Parameter);
        // The frames are traced and written before the window answers again.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Inform("Saving the animation...");
        try {
            WriteParameterAnimation(fileName, Drawing, motion, framePainters, HardwareThreads());
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        Inform("Saved " + fileName);
    } catch (const std::exception& error) {
        Desktop.ShowMessage(error.what());
    }
}

}  // namespace vantorel
