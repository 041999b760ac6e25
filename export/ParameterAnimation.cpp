#include "export/ParameterAnimation.h"

#include "export/AnimationFile.h"

namespace vantorel {

QSize WriteParameterAnimation(const std::string& fileName, const TDrawing& drawing, const TSavedMotion& motion,
                              const TFramePainterMaker& painters, std::int32_t threads) {
    TAnimationFile file(fileName, motion.Frames, motion.Seconds / motion.Frames);
    QSize size;
    ComposeFrames(drawing, motion, painters, threads, [&](const QImage& frame) {
        size = frame.size();
        file.Add(frame);
    });
    file.Write();
    return size;
}

}  // namespace vantorel
