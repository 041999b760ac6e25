#include "formula/Functions.h"

namespace vantorel {

bool InDomain(FunctionDomain domain, double a) {
    switch (domain) {
    case FunctionDomain::Everywhere: return true;
    case FunctionDomain::BelowTurnLimit: return !(std::fabs(a) >= kTurnLimit);
    case FunctionDomain::Unsaturated: return !(std::fabs(a * kLog2E) > kGuardValues[kLimitCell]);
    case FunctionDomain::NotNegative: return !(a < 0);
    case FunctionDomain::Positive: return !(a <= 0);
    case FunctionDomain::UnitInterval: return !(std::fabs(a) > 1);
    case FunctionDomain::OpenUnitInterval: return !(std::fabs(a) >= 1);
    case FunctionDomain::FromOne: return !(a < 1);
    case FunctionDomain::NonZeroSine: return InDomain(FunctionDomain::BelowTurnLimit, a) && std::sin(a) != 0;
    }
    // Every domain returns above; an enum takes no other value here.
    __builtin_unreachable();
}

}  // namespace vantorel
