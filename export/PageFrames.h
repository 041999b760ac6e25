#pragma once

#include "document/Document.h"
#include "export/AnimationFrames.h"
#include "export/PageInput.h"

namespace vantorel {

// Frames that are the page an export writes of the drawing with these
// settings, its texts those of the document's fields, except that the
// moving parameter's line shows each frame's exact value (the shortest text
// that reads back as it). Frames of one motion share their size, since only a value changes.
TFramePainterMaker PageFrames(const TDocument& texts, const TPageSettings& settings, TParamAddress moving);

}  // namespace vantorel
