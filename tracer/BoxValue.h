#pragma once

#include <cstdint>

#include "tracer/Interval.h"

namespace vantorel {

// Where in a box a formula is defined, as far as its interval evaluation
// can tell. Everywhere and Nowhere are proven; Somewhere is all that is
// left (defined at some points, or not known to be defined at all of them
// or at none).
enum class TBoxDefined : std::uint8_t { Everywhere, Somewhere, Nowhere };

// A formula (or a part of it) over a box.
struct TBoxValue {
    // Holds every value the formula takes at the points of the box where it
    // is defined; empty where it is defined Nowhere.
    TInterval Value;
    TBoxDefined Defined;
    // Proven defined and continuous on the whole box, so that a change of
    // sign between two of its points is a zero between them.
    bool Continuous;

    static constexpr TBoxValue Undefined() { return {TInterval::Empty(), TBoxDefined::Nowhere, false}; }
    // Defined and continuous on the whole box.
    static constexpr TBoxValue EverywhereContinuous(TInterval value) { return {value, TBoxDefined::Everywhere, true}; }
};

// An operation's result from what it makes of its operands' values alone
// (`own`) and the operands it takes: defined where they all are and it is,
// continuous where they all are and it is.
constexpr TBoxValue Decorated(TBoxValue own, const TBoxValue& operand) {
    if (operand.Defined == TBoxDefined::Nowhere) return TBoxValue::Undefined();
    if (operand.Defined == TBoxDefined::Somewhere && own.Defined == TBoxDefined::Everywhere)
        own.Defined = TBoxDefined::Somewhere;
    own.Continuous = own.Continuous && operand.Continuous;
    return own;
}

constexpr TBoxValue Decorated(TBoxValue own, const TBoxValue& first, const TBoxValue& second) {
    return Decorated(Decorated(own, first), second);
}

}  // namespace vantorel
