#include <exception>
#include <optional>
#include <string>

#include "export/AnimationFields.h"
#include "export/PageStills.h"
#include "export/ParameterAnimation.h"
#include "platform/FileChooser.h"
#include "viewer/FVantorel2D.h"
#include "viewer/PanelStills.h"

namespace vantorel {

void TVantorel2D::SaveAnimation() {
    if (AnimationSaving.Running()) {
        Desktop.ShowMessage("An animation is being saved: wait until it is written.");
        return;
    }
    std::optional<TParamAddress> playing;
    for (const TParamAddress a : kParametersInOrder)
        if (!playing && Workspace.Playing(a)) playing = a;
    TAnimationFields fields = DefaultAnimationFields(Drawing, playing);
    // The fields are read before the file is asked for, so that a mistyped
    // value is told at once, naming its field, and the dialog opens again
    // on what was typed.
    std::optional<TSavedMotion> read;
    while (!read) {
        if (!Desktop.AskAnimation(AnimatedParameterNames(), fields)) return;
        try {
            read = MotionOfFields(fields);
        } catch (const std::exception& error) {
            Desktop.ShowMessage(error.what());
        }
    }
    try {
        const TSavedMotion& motion = *read;
        AnimationDialog.Title = "Save Animation";
        AnimationDialog.DefaultExt = ".gif";
        // The extension chooses the format.
        AnimationDialog.Filter = "GIF animation (*.gif)|*.gif|WebP animation (*.webp)|*.webp";
        std::string fileName;
        if (!ChooseFileToSave(Desktop, AnimationDialog, fileName)) return;
        const bool axisNumbers = AxisNumbersItem->isChecked();
        TPageSettings page;
        page.AxisNumbers = axisNumbers;
        const TStillPainterMaker stillPainters =
            fields.Panel ? PanelStills(axisNumbers) : PageStills(Workspace.Document(), page, motion.Parameter);
        // The frames are traced and written off the window's thread, from
        // the drawing as it is now.
        const std::int32_t frames = motion.Frames;
        AnimationSaving.Start(
            {fileName, Drawing.State(), motion, stillPainters, HardwareThreads()},
            [this, frames](std::int32_t made) {
                Inform("Saving the animation: frame " + std::to_string(made) + " of " + std::to_string(frames));
            },
            [this, fileName](const std::string& failure) {
                if (failure.empty()) {
                    Inform("Saved " + fileName);
                } else {
                    Desktop.ShowMessage(failure);
                }
            });
        Inform("Saving the animation...");
    } catch (const std::exception& error) {
        Desktop.ShowMessage(error.what());
    }
}

}  // namespace vantorel
