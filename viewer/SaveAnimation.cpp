#include <exception>

#include "export/AnimationFields.h"
#include "export/PageFrames.h"
#include "export/ParameterAnimation.h"
#include "viewer/FVantorel2D.h"
#include "viewer/PanelFrames.h"

namespace vantorel {

void TVantorel2D::SaveAnimation() {
    TAnimationFields fields = DefaultAnimationFields(Drawing);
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
        WriteParameterAnimation(fileName, Drawing, motion, framePainters, HardwareThreads());
        Inform("Saved " + fileName);
    } catch (const std::exception& error) {
        Desktop.ShowMessage(error.what());
    }
}

}  // namespace vantorel
