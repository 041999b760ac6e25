#pragma once

#include <bit>
#include <cstdint>

#include "formula/Functions.h"
#include "jit/CommonTemplates.h"
#include "jit/TemplateBuilder.h"

// Instruction runs that several templates of the value and the derivative
// codes share. a is the value on top when a run starts; the guard cells they
// load are named in formula/ConstTableLayout.h.
namespace vantorel {

// Byte k (from 0, little-endian) of the double kTurnLimit.
consteval int TurnLimitByte(int k) {
    return static_cast<int>((std::bit_cast<std::uint64_t>(kTurnLimit) >> (8 * k)) & 0xFF);
}

// L = 2^63 (kTurnLimit) on top of a, read from the eight bytes the jump
// passes: the load's displacement, 2, counts from its end over the jump.
inline constexpr auto kLoadTurnLimit = MakeTemplate(
    0xDD, 0x05, 0x02, 0x00, 0x00, 0x00,  // fld qword [rip+2]
    Jmp("past"),
    TurnLimitByte(0), TurnLimitByte(1), TurnLimitByte(2), TurnLimitByte(3),
    TurnLimitByte(4), TurnLimitByte(5), TurnLimitByte(6), TurnLimitByte(7),
    Label("past"));

// The range test of cos, sin, tan and cot: the flags end as the first
// comparison that leaves them, for a jae to the template's fallback with a
// on top. a against L, a >= L leaving at once; then -L against a, a <= -L
// leaving. A NaN takes neither.
inline constexpr auto kTurnRangeTest = MakeTemplate(
    kLoadTurnLimit,
    0xD9, 0xC9,  // fxch st(1)           a on top of L
    0xDB, 0xF1,  // fcomi st, st(1)      a against L
    0xD9, 0xC9,  // fxch st(1)
    Jae("tested"),
    0xD9, 0xE0,  // fchs                 -L
    0xDB, 0xF1,  // fcomi st, st(1)      -L against a
    Label("tested"),
    0xDD, 0xD8); // fstp st(0)           drop L or -L

// a dropped, 0 in its place.
inline constexpr auto kZeroInPlace = MakeTemplate(
    0xDD, 0xD8,  // fstp st(0)
    0xD9, 0xEE); // fldz

// Code of cos, sin, tan or cot: the pieces of `body` compute the function
// of a (and its derivatives), `fallback` replaces a from |a| >= 2^63 on.
template <class Fallback, class... Body>
consteval auto WithinTurnLimit(const Fallback& fallback, const Body&... body) {
    return MakeTemplate(
        kTurnRangeTest,
        Jae("beyond"),
        body...,
        Jmp("done"),
        Label("beyond"),
        fallback,
        Label("done"));
}

// a mod 2 pi, for cos and sin; fprem keeps the sign of a.
inline constexpr auto kReduceTwoPi = MakeTemplate(
    0xD9, 0xEB,  // fldpi
    0xD8, 0xC0,  // fadd st, st(0)       2 pi
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF8,  // fprem                a mod 2 pi
    0xDD, 0xD9); // fstp st(1)           drop the divisor

// a mod pi, for tan and cot.
inline constexpr auto kReducePi = MakeTemplate(
    0xD9, 0xEB,  // fldpi
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF8,  // fprem
    0xDD, 0xD9); // fstp st(1)

// ln a = ln 2 log2 a.
inline constexpr auto kNaturalLog = MakeTemplate(
    0xD9, 0xED,  // fldln2
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF1); // fyl2x

// 1 against |a|, for the inverse functions defined on [-1, 1]; the flags
// decide, a stays and |a| is above it ...
inline constexpr auto kUnitRangeTestKeepingAbs = MakeTemplate(
    0xD9, 0xC0,  // fld st(0)
    0xD9, 0xE1,  // fabs                 |a|
    0xD9, 0xE8,  // fld1
    0xDF, 0xF1); // fcomip st, st(1)     1 against |a|
// ... or is dropped.
inline constexpr auto kUnitRangeTest = MakeTemplate(
    kUnitRangeTestKeepingAbs,
    0xDD, 0xD8); // fstp st(0)

// The roots of the inverse functions, of t on top, which they replace.
inline constexpr auto kRootOfOneMinusSquare = MakeTemplate(
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xE1,  // fsubrp st(1), st     1 - t^2
    0xD9, 0xFA); // fsqrt
inline constexpr auto kRootOfSquareMinusOne = MakeTemplate(
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xE9,  // fsubp st(1), st      t^2 - 1
    0xD9, 0xFA); // fsqrt
inline constexpr auto kRootOfSquarePlusOne = MakeTemplate(
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xC1,  // faddp st(1), st      t^2 + 1
    0xD9, 0xFA); // fsqrt

// ln's fallback: a dropped, -230 (minus the limit) in its place.
inline constexpr auto kLnFallback = MakeTemplate(
    0xDD, 0xD8,        // fstp st(0)
    K(kLimitCell),     // fld qword [rax+0x28]  230
    0xD9, 0xE0);       // fchs

// y = a log2 e, on which the power of two below works.
inline constexpr auto kTimesLog2E = MakeTemplate(
    0xD9, 0xEA,        // fldl2e
    0xDE, 0xC9);       // fmulp st(1), st       y

// 2^y, computed as 2^(y - n) 2^n with n = y rounded to nearest, so that
// f2xm1 gets |y - n| <= 1/2.
inline constexpr auto kPowerOfTwo = MakeTemplate(
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xFC,        // frndint               n
    0xD9, 0xC9,        // fxch st(1)
    0xD8, 0xE1,        // fsub st, st(1)        y - n
    0xD9, 0xF0,        // f2xm1
    0xD9, 0xE8,        // fld1
    0xDE, 0xC1,        // faddp st(1), st       2^(y - n)
    0xD9, 0xFD,        // fscale                times 2^n
    0xDD, 0xD9);       // fstp st(1)            drop n

// 2^y for |y| <= 230; beyond it 1e100 for y > 0, else 1e-100.
inline constexpr auto kSaturatedPowerOfTwo = MakeTemplate(
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xE1,        // fabs                  |y|
    K(kLimitCell),     // fld qword [rax+0x28]  230
    0xDF, 0xF1,        // fcomip st, st(1)      230 against |y|
    0xDD, 0xD8,        // fstp st(0)            drop |y|
    Jb("saturate"),
    kPowerOfTwo,
    Jmp("done"),
    Label("saturate"),
    0xD9, 0xEE,        // fldz
    0xDF, 0xF1,        // fcomip st, st(1)      0 against y
    0xDD, 0xD8,        // fstp st(0)            drop y
    Jb("large"),
    K(kTinyCell),      // fld qword [rax+0x18]  1e-100
    Jmp("done"),
    Label("large"),
    K(kHugeCell),      // fld qword [rax+0x08]  1e100
    Label("done"));

// e^a = 2^(a log2 e).
inline constexpr auto kExponential = MakeTemplate(kTimesLog2E, kSaturatedPowerOfTwo);

// A power's sign s to stack slot 2, where the exponential's result is
// multiplied by it: the pieces of `test` leave -1 on top and jump to
// "store", or jump to "zero" or to "positive" for 0 or 1.
template <class... Test>
consteval auto PowerSignToSlot(const Test&... test) {
    return MakeTemplate(
        test...,
        Label("zero"),
        0xD9, 0xEE,        // fldz
        Jmp("store"),
        Label("positive"),
        0xD9, 0xE8,        // fld1
        Label("store"),
        0xDD, 0x5D, SlotDisplacement8(kPowerSignSlot));  // fstp qword [rbp-16]
}

// A power a^b is compiled as exp(b ln a), b beneath a. Its sign s goes to
// stack slot 2 before the logarithm, which takes |a|, and multiplies the
// exponential's result: s is 1 for a > 0 (and a NaN), 1 or -1 for a < 0 and
// b whole, even or odd, and 0 where a = 0 (0^b is 0 where it is defined)
// or a < 0 and b has a fraction (no real power, 0 its stand-in). a and b
// stay.
inline constexpr auto kPowerSign = PowerSignToSlot(
    0xD9, 0xEE,        // fldz
    0xDF, 0xF1,        // fcomip st, st(1)      0 against a
    Jb("positive"),
    Je("zero"),
    0xD9, 0xC1,        // fld st(1)             b
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xFC,        // frndint
    0xDF, 0xF1,        // fcomip st, st(1)      b rounded against b
    Jne("fraction"),
    0xD9, 0xE8,        // fld1
    0xD9, 0xE0,        // fchs                  -1
    0xD9, 0xC9,        // fxch st(1)
    0xD9, 0xFD,        // fscale                b/2
    0xDD, 0xD9,        // fstp st(1)
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xFC,        // frndint
    0xDF, 0xF1,        // fcomip st, st(1)      b/2 rounded against b/2
    0xDD, 0xD8,        // fstp st(0)
    Je("positive"),
    0xD9, 0xE8,        // fld1
    0xD9, 0xE0,        // fchs                  -1: b is odd
    Jmp("store"),
    Label("fraction"),
    0xDD, 0xD8);       // fstp st(0)            drop b, then 0

// The power's sign for a power whose exponent b is a fraction of odd
// numerator and odd denominator, which the parser marks: a^b then has the
// sign of a, so s is 1 for a > 0 (and a NaN), -1 for a < 0 and 0 for
// a = 0. a and b stay.
inline constexpr auto kOddPowerSign = PowerSignToSlot(
    0xD9, 0xEE,        // fldz
    0xDF, 0xF1,        // fcomip st, st(1)      0 against a
    Jb("positive"),
    Je("zero"),
    0xD9, 0xE8,        // fld1
    0xD9, 0xE0,        // fchs                  -1
    Jmp("store"));

// The top times the power's sign s, from slot 2.
inline constexpr auto kTimesPowerSign = MakeTemplate(
    0xDC, 0x4D, SlotDisplacement8(kPowerSignSlot));  // fmul qword [rbp-16]

// The flags of 0 against a, which x87 arithmetic leaves alone: a test of
// a's sign that the cube root below acts on at its end.
inline constexpr auto kZeroAgainstTop = MakeTemplate(
    0xD9, 0xEE,        // fldz
    0xDF, 0xF1);       // fcomip st, st(1)      0 against a

// The real cube root of a != 0 on top, 2^(log2 |a| / 3) negated for a < 0,
// as the flags of kZeroAgainstTop tell. The power of two is not saturated:
// a third of the logarithm of any double stays far inside fscale's reach.
inline constexpr auto kSignedCubeRoot = MakeTemplate(
    0xD9, 0xE1,        // fabs                  |a|
    0xD9, 0xE8,        // fld1
    0xD9, 0xC9,        // fxch st(1)
    0xD9, 0xF1,        // fyl2x                 log2 |a|
    0xD9, 0xE8,        // fld1
    0xD8, 0xC0,        // fadd st, st(0)        2
    0xD9, 0xE8,        // fld1
    0xDE, 0xC1,        // faddp st(1), st       3
    0xDE, 0xF9,        // fdivp st(1), st       y = log2 |a| / 3
    kPowerOfTwo,
    Jb("positive"),
    0xD9, 0xE0,        // fchs
    Label("positive"));

// With |a| beyond 1 and dropped: pi/2 when a > 0, else -pi/2 (arcsin).
inline constexpr auto kSignedHalfPi = MakeTemplate(
    0xD9, 0xEE,  // fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against a
    0xDD, 0xD8,  // fstp st(0)
    0xD9, 0xE8,  // fld1
    0xD9, 0xE0,  // fchs
    0xD9, 0xEB,  // fldpi
    0xD9, 0xFD,  // fscale               pi/2
    0xDD, 0xD9,  // fstp st(1)
    Jb("done"),
    0xD9, 0xE0,  // fchs
    Label("done"));

// With |a| beyond 1 and dropped: 0 when a > 0, else pi (arccos); a stays
// beneath.
inline constexpr auto kZeroOrPi = MakeTemplate(
    0xD9, 0xEE,  // fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against a
    0xDD, 0xD8,  // fstp st(0)
    Jb("zero"),
    0xD9, 0xEB,  // fldpi
    Jmp("done"),
    Label("zero"),
    0xD9, 0xEE,  // fldz
    Label("done"));

// From E, the exponential's result: sinh a on top of E/2 and -1/(2E), the
// halves come from fscale by -1.
inline constexpr auto kHyperbolicHalves = MakeTemplate(
    0xD9, 0xE8,  // fld1
    0xD9, 0xE0,  // fchs                 -1
    0xD9, 0xC1,  // fld st(1)
    0xD8, 0xF9,  // fdivr st, st(1)      -1/E
    0xD9, 0xFD,  // fscale               -1/(2E)
    0xD9, 0xCA,  // fxch st(2)
    0xD9, 0xFD,  // fscale               E/2
    0xDD, 0xD9,  // fstp st(1)
    0xD9, 0xC0,  // fld st(0)
    0xD8, 0xC2); // fadd st, st(2)       sinh a

// From E: cosh a on top of sinh a.
inline constexpr auto kSinhAndCosh = MakeTemplate(
    kHyperbolicHalves,
    0xD9, 0xCA,  // fxch st(2)
    0xDE, 0xE9); // fsubp st(1), st      cosh a

// From E: tanh a = (E^2 - 1)/(E^2 + 1).
inline constexpr auto kTanhRatio = MakeTemplate(
    0xD8, 0xC8,  // fmul st, st(0)       E^2
    0xD9, 0xE8,  // fld1
    0xD8, 0xE9,  // fsubr st, st(1)      E^2 - 1
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xE8,  // fld1
    0xDE, 0xC1,  // faddp st(1), st      E^2 + 1
    0xDE, 0xF9); // fdivp st(1), st

}  // namespace vantorel
