#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

constexpr const char* kTracingNote = "Tracing the curves...";

}  // namespace

void TVantorel2D::PrepareBusySigns() {
    BusyDelay.setSingleShot(true);
    BusyDelay.callOnTimeout(this, [this] { ShowBusy(); });
    TracingProgress.callOnTimeout(this, [this] { ShowTracingProgress(); });
}

void TVantorel2D::TracingLong() {
    // Counted from the first of a run of requests that keep cancelling each other.
    if (!BusyDelay.isActive() && cursor().shape() != Qt::BusyCursor) BusyDelay.start(BusyDelayTime);
    if (!TracingProgress.isActive()) TracingProgress.start(ProgressInterval);
}

void TVantorel2D::ShowTracingProgress() {
    if (!Workspace.Tracing()) {
        TracingProgress.stop();
        return;
    }
    Workspace.ShowTracedSoFar();
}

void TVantorel2D::ShowBusy() {
    if (!Workspace.Tracing()) return;
    setCursor(Qt::BusyCursor);
    TextBeforeBusy = InfoBar->Text();
    Inform(kTracingNote);
}

void TVantorel2D::TracingEnded() {
    BusyDelay.stop();
    TracingProgress.stop();
    if (cursor().shape() == Qt::BusyCursor) {
        unsetCursor();
        // A message written meanwhile stays.
        if (InfoBar->Text() == kTracingNote) Inform(TextBeforeBusy);
    }
}

}  // namespace vantorel
