#pragma once

#include "document/Document.h"
#include "export/AnimationStills.h"
#include "export/PageInput.h"

namespace vantorel {

// Stills that are the page an export writes of the drawing with these
// settings, its texts those of the document's fields, except that the
// moving parameter's line shows each still's exact value (the shortest text
// that reads back as it). Stills of one motion share their size, since only a value changes.
TStillPainterMaker PageStills(const TDocument& texts, const TPageSettings& settings, TParamAddress moving);

}  // namespace vantorel
