#pragma once

#include <memory>

class QGuiApplication;

namespace vantorel::cli {

// Qt's painting for a command that draws: fonts and images need a Qt
// application, which then runs on the offscreen platform unless another is
// set, so that no display is needed.
class TOffscreenPainting {
public:
    TOffscreenPainting();
    ~TOffscreenPainting();
    TOffscreenPainting(const TOffscreenPainting&) = delete;
    TOffscreenPainting& operator=(const TOffscreenPainting&) = delete;

private:
    std::unique_ptr<QGuiApplication> Application;
};

}  // namespace vantorel::cli
