#pragma once

#include <array>
#include <vector>

#include "common/ByteArray.h"
#include "jit/CodeBuffer.h"

namespace vantorel::testing {

// What a derivative code leaves: its returned value and the first and
// second derivative cells of stack position 1.
struct DerivativeResult {
    double Value = 0;
    double First = 0;
    double Second = 0;
};

// One postfix code compiled into first- and second-order code over its own
// table: the given cells (guards, parameters, numbers) followed by two
// blocks of working cells, as the parser lays them out. The mappings are
// released with the object.
class DerivativeFormula {
public:
    DerivativeFormula(ByteArray postfix, std::vector<double> table);
    ~DerivativeFormula();
    DerivativeFormula(const DerivativeFormula&) = delete;
    DerivativeFormula& operator=(const DerivativeFormula&) = delete;

    // Call the code with (x, y, seed x, seed y) or (x, y, seeds, second
    // seeds) and record a test failure if it leaves anything on the x87
    // register stack. Second is 0 for the first-order code.
    DerivativeResult FirstOrder(const std::array<double, 4>& input);
    DerivativeResult SecondOrder(const std::array<double, 6>& input);

    // The bytes each code occupies (not the whole mapping).
    ByteArray FirstOrderBytes() const;
    ByteArray SecondOrderBytes() const;

    ByteArray Postfix;
    std::vector<double> Table;
    std::int32_t DerivBase = 0;
    std::int32_t Deriv2Base = 0;
    CodeBuffer FirstOrderBuffer;
    CodeBuffer SecondOrderBuffer;
    CodeEntry FirstOrderCode;
    CodeEntry SecondOrderCode;
};

}  // namespace vantorel::testing
