#pragma once

#include <cstdint>
#include <optional>

#include <QObject>

#include "platform/PaintBox32.h"

namespace vantorel {

// The mouse moves of a drag, handled at most once per turn of the event loop.
// A drag step traces curves for milliseconds, while the pointer keeps
// sending moves; handled one by one they would pile up, and the picture
// would fall ever further behind the pointer. Instead each move is recorded,
// replacing the one before, and the latest is handled once the events that
// came in meanwhile have been delivered. Everything stays on the GUI thread.
class TCoalescedMoves {
public:
    // handler gets the moves; context is the object whose event queue
    // carries the handling, and must outlive this.
    TCoalescedMoves(QObject& context, TMouseMoveEvent handler);

    // Records a move, to be handled on the next turn of the event loop.
    void Post(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y);

    // Handles the recorded move now, if there is one: a press or release
    // must find the move that came before it already handled.
    void Flush();

private:
    struct TMove {
        TPaintBox32* Sender;
        TShiftState Shift;
        std::int32_t X;
        std::int32_t Y;
    };

    QObject& Context;
    TMouseMoveEvent Handler;
    std::optional<TMove> Pending;
    // A handling is queued and has not run yet.
    bool Queued = false;
};

}  // namespace vantorel
