#pragma once

#include <QEvent>
#include <QKeySequence>
#include <QList>

namespace vantorel {

// The keys of Undo and Redo, as the window's Edit menu carries them.
QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();

// Whether event offers one of those keys to a field before the window's
// shortcuts see it. A field of the window lets them go by: the window's one
// history decides whether the field's own edits or the drawing's steps
// are undone.
bool IsHistoryKeyOffer(const QEvent& event);

}  // namespace vantorel
