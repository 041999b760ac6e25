#pragma once

#include "model/DomainRecord.h"

namespace vantorel {

// The domain with as much of x as of y per panel pixel: the narrower range
// widened about its middle, the wider one kept, so that everything shown
// stays shown. Its derived fields are set.
TDomainRecord WithEqualScales(TDomainRecord domain);

// The same with axis `kept` (0 for x, 1 for y) as it is, the other range
// made as wide about its middle: for a bound typed on that axis.
TDomainRecord WithEqualScalesKeeping(TDomainRecord domain, int kept);

}  // namespace vantorel
