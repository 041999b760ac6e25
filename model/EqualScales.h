#pragma once

#include "model/DomainRecord.h"

namespace vantorel {

// The domain with as much of x as of y per panel pixel: the narrower range
// widened about its middle, the wider one kept, so that everything shown
// stays shown. Its derived fields are set.
TDomainRecord WithEqualScales(TDomainRecord domain);

}  // namespace vantorel
