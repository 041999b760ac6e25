#pragma once

#include "platform/Bitmap32.h"
#include "model/DomainRecord.h"

namespace vantorel {

// The light grid at the domain's ticks and their numbers, in a small font,
// painted on the panel's buffer under what is drawn after them.
void PaintAxisNumbers(TBitmap32& buffer, const TDomainRecord& domain);

}  // namespace vantorel
