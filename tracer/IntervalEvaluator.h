#pragma once

#include <cstdint>
#include <vector>

#include "common/ByteArray.h"
#include "formula/Functions.h"
#include "formula/Operations.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "tracer/BoxValue.h"

namespace vantorel {

// A compiled formula over boxes of the domain: an interval that holds every
// value it takes in the box, rounded outward, with whether it is defined
// and continuous there. Definedness follows TFormulaDefinedness: a point
// it takes as undefined lies in no box said to be defined Everywhere, and a
// box said to be defined Nowhere holds no point it takes as defined, but
// for one where its double evaluation overflowed into a NaN (which it takes
// as defined, while the interval keeps the value the NaN stands for).
//
// Evaluate works on a stack made at Load and allocates nothing; one
// evaluator serves one thread at a time.
class TIntervalEvaluator {
public:
    // Takes the formula of `evaluator`, whose constant table (numbers and
    // current parameter values) is read at every evaluation and must outlive
    // it. Throws Error for a postfix code that is not well formed or that
    // names a variable other than x and y.
    void Load(const TEvaluatorBytes_64& evaluator);

    // The same for a postfix code whose constants are in `cells`.
    void Load(ByteSpan postfix, const double* cells);

    // The formula over the box x by y, in domain coordinates. Without
    // postfix code nothing is known: the whole line, defined Somewhere.
    TBoxValue Evaluate(TInterval x, TInterval y) const;

    // The same, narrowed by the centred form where F is continuous on the
    // box and its operations have derivatives there: F at the box's centre
    // plus intervals of F's partial derivatives over the box times the
    // box's reach from the centre. On small boxes this is much narrower
    // than the operations' own intervals, which take every occurrence of x
    // and y as independent (x - x is [-w, w], not 0).
    TBoxValue EvaluateCentred(TInterval x, TInterval y) const;

private:
    enum class StepKind : std::uint8_t {
        X, Y, Cell, One, Pi,
        Add, Subtract, Multiply, Divide, Min, Max,
        Negate, Function,
        // The power b^a, coded as a, b, ln, *, exp, and the odd power,
        // whose logarithm is the parser's odd power's.
        Power, OddPower,
        // A product that is a whole power of one operand, the other operand
        // being that operand's power already: x * x, D(x) * x.
        PowerOfTop, PowerOfBeneath,
    };
    struct Step {
        StepKind Kind;
        Function Of = Function::Cos;  // for StepKind::Function
        std::uint32_t Index = 0;      // the cell, or the exponent of a power step
    };
    // The step that evaluates the operation.
    static StepKind StepOf(Operation operation);

    // A value over the box with its partial derivatives over the box, as
    // far as the operations so far have derivatives.
    struct TSlopes {
        TInterval Value;
        TInterval Dx;
        TInterval Dy;
        bool Known;
    };

    // F and its partial derivatives over the box, where every operation
    // has a derivative there; Known false otherwise.
    TSlopes EvaluateSlopes(TInterval x, TInterval y) const;

    std::vector<Step> Steps;
    const double* Cells = nullptr;
    mutable std::vector<TBoxValue> Stack;
    mutable std::vector<TSlopes> SlopeStack;
    // Since the last Load: boxes the centred form was tried on, those it
    // decided, and those it was not tried on.
    mutable std::int64_t CentredTries = 0;
    mutable std::int64_t CentredGains = 0;
    mutable std::int64_t CentredSkips = 0;
};

}  // namespace vantorel
