/*
 * Merges a burst of mouse moves into one handler call with the latest position, made when the
 * event loop reaches the queued call.
 */
#include "viewer/CoalescedMoves.h"

#include <utility>

namespace vantorel {

TCoalescedMoves::TCoalescedMoves(QObject& context, TMouseMoveEvent handler)
    : Context(context), Handler(std::move(handler)) {}

void TCoalescedMoves::Post(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y) {
    // A move over another control ends the run of this one's moves.
    if (Pending && Pending->Sender != &sender) Flush();
    Pending = TMove{&sender, shift, x, y};
    if (Queued) return;
    Queued = true;
    QMetaObject::invokeMethod(
        &Context,
        [this] {
            // Cleared first, so that a move posted by the handler queues a new call.
            Queued = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void TCoalescedMoves::Flush() {
    if (!Pending) return;
    const TMove move = *Pending;
    // Emptied before the handler runs, or a move it posts would be lost.
    Pending.reset();
    Handler(*move.Sender, move.Shift, move.X, move.Y);
}

}  // namespace vantorel
