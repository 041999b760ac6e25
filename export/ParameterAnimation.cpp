#include "export/ParameterAnimation.h"

#include "export/AnimationFile.h"

namespace vantorel {

QSize WriteParameterAnimation(const std::string& fileName, const TDrawingState& state, const TSavedMotion& motion,
                              const TStillPainterMaker& painters, std::int32_t threads, const TStillsMade& made) {
    TAnimationFile file(fileName, motion.Frames, motion.Seconds / motion.Frames);
    QSize size;
    std::int32_t frames = 0;
    ComposeStills(state, motion, painters, threads, [&](const QImage& frame) {
        size = frame.size();
        file.Add(frame);
        if (made) made(++frames);
    });
    file.Write();
    return size;
}

}  // namespace vantorel
