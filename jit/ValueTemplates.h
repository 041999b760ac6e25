#pragma once

#include "jit/SharedRuns.h"
#include "jit/TemplateBuilder.h"

// The value code of each postfix token, in the order of TokenRow.
// Notation in the comments: a is the operand (the top), b the right operand
// of a binary operator (the top, a beneath it). Every comparison with a
// constant is fcomip of it, freshly loaded, against the value beneath it; x87 arithmetic
// between it and its jump leaves the flags alone. The guard cells the
// templates load are named in formula/ConstTableLayout.h.
namespace vantorel {

// `1`
inline constexpr auto kValueOne = MakeTemplate(
    0xD9, 0xE8);  // fld1

// `p`
inline constexpr auto kValuePi = MakeTemplate(
    0xD9, 0xEB);  // fldpi

// `+`: a + b
inline constexpr auto kValueAdd = MakeTemplate(
    0xDE, 0xC1);  // faddp st(1), st

// `-`: a - b
inline constexpr auto kValueSubtract = MakeTemplate(
    0xDE, 0xE9);  // fsubp st(1), st      st(1) := st(1) - st

// `*`: a * b
inline constexpr auto kValueMultiply = MakeTemplate(
    0xDE, 0xC9);  // fmulp st(1), st

// `/`: a / b, and 0 when b is exactly 0 (a NaN divisor also takes that branch)
inline constexpr auto kValueDivide = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)     0 against b
    Jne("divide"),
    0xDD, 0xD8,   // fstp st(0)           drop b
    0xDD, 0xD8,   // fstp st(0)           drop a
    0xD9, 0xEE,   // fldz
    Jmp("done"),
    Label("divide"),
    0xDE, 0xF9,   // fdivp st(1), st
    Label("done"));

// `#`: -a
inline constexpr auto kValueNegate = MakeTemplate(
    0xD9, 0xE0);  // fchs

// `<`: min(a, b), a unless b < a; a NaN on either side leaves a
inline constexpr auto kValueMin = MakeTemplate(
    0xD9, 0xC9,   // fxch st(1)           a on top of b
    0xDB, 0xF1,   // fcomi st, st(1)      a against b
    Jbe("left"),
    0xDD, 0xD8,   // fstp st(0)           b stays
    Jmp("done"),
    Label("left"),
    0xDD, 0xD9,   // fstp st(1)           a stays
    Label("done"));

// `>`: max(a, b), a unless b > a; a NaN on either side leaves a
inline constexpr auto kValueMax = MakeTemplate(
    0xDB, 0xF1,   // fcomi st, st(1)      b against a
    Jbe("left"),
    0xDD, 0xD9,   // fstp st(1)           b stays
    Jmp("done"),
    Label("left"),
    0xDD, 0xD8,   // fstp st(0)           a stays
    Label("done"));

// `A`: cos of (a mod 2 pi), and 0 when |a| >= 2^63
inline constexpr auto kValueCos = WithinTurnLimit(kZeroInPlace,
    kReduceTwoPi,
    0xD9, 0xFF);  // fcos

// `B`: sin of (a mod 2 pi), and 0 when |a| >= 2^63
inline constexpr auto kValueSin = WithinTurnLimit(kZeroInPlace,
    kReduceTwoPi,
    0xD9, 0xFE);  // fsin

// `C`: e^a
inline constexpr auto kValueExp = kExponential;

// `D`: a * a
inline constexpr auto kValueSqr = MakeTemplate(
    0xD8, 0xC8);  // fmul st, st(0)

// `E`: sqrt a, and 0 when a <= 0
inline constexpr auto kValueSqrt = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)     0 against a
    Jb("root"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    Jmp("done"),
    Label("root"),
    0xD9, 0xFA,   // fsqrt
    Label("done"));

// `F`: ln a, and -230 (minus the limit) when a <= 0
inline constexpr auto kValueLn = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jb("logarithm"),
    kLnFallback,
    Jmp("done"),
    Label("logarithm"),
    kNaturalLog,
    Label("done"));

// `G`: tan of (a mod pi), and 0 when |a| >= 2^63
inline constexpr auto kValueTan = WithinTurnLimit(kZeroInPlace,
    kReducePi,
    0xD9, 0xF2,   // fptan                pushes 1 above the tangent
    0xDD, 0xD8);  // fstp st(0)

// Hyperbolic tails, applied to E, the exponential's result.
inline constexpr auto kSinhDifference = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st     1/E
    0xDE, 0xE9);  // fsubp st(1), st      E - 1/E
inline constexpr auto kCoshSum = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st     1/E
    0xDE, 0xC1);  // faddp st(1), st      E + 1/E
inline constexpr auto kHalve = MakeTemplate(
    0xD9, 0xE8,   // fld1
    0xD8, 0xC0,   // fadd st, st(0)       2
    0xDE, 0xF9);  // fdivp st(1), st

// `H`: (E - 1/E)/2
inline constexpr auto kValueSinh = MakeTemplate(kExponential, kSinhDifference, kHalve);
// `I`: (E + 1/E)/2
inline constexpr auto kValueCosh = MakeTemplate(kExponential, kCoshSum, kHalve);
// `J`: (E^2 - 1)/(E^2 + 1)
inline constexpr auto kValueTanh = MakeTemplate(kExponential, kTanhRatio);

// `K`: atan2(a, sqrt(1 - a^2)); for |a| > 1 pi/2 when a > 0, else -pi/2
inline constexpr auto kValueArcsin = MakeTemplate(
    kUnitRangeTest,
    Jb("outside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfOneMinusSquare,
    0xD9, 0xF3,   // fpatan               atan(a / root)
    Jmp("done"),
    Label("outside"),
    kSignedHalfPi,
    Label("done"));

// `L`: atan2(sqrt(1 - a^2), a); for |a| > 1 0 when a > 0, else pi
inline constexpr auto kValueArccos = MakeTemplate(
    kUnitRangeTest,
    Jb("outside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfOneMinusSquare,
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xF3,   // fpatan               atan(root / a)
    Jmp("done"),
    Label("outside"),
    kZeroOrPi,
    Label("done"));

// `M`: atan2(a, 1)
inline constexpr auto kValueArctan = MakeTemplate(
    0xD9, 0xE8,   // fld1
    0xD9, 0xF3);  // fpatan

// `N`: |a|
inline constexpr auto kValueAbs = MakeTemplate(
    0xD9, 0xE1);  // fabs

// `O`: cos/sin of (a mod pi), and 0 when that sine is exactly 0 or
// |a| >= 2^63
inline constexpr auto kValueCot = WithinTurnLimit(kZeroInPlace,
    kReducePi,
    0xD9, 0xFB,   // fsincos              cos above sin
    0xD9, 0xC9,   // fxch st(1)
    kValueDivide);

// `P`: ln(a + sqrt(a^2 - 1)), and 0 when a < 1
inline constexpr auto kValueArccosh = MakeTemplate(
    0xD9, 0xE8,   // fld1
    0xDF, 0xF1,   // fcomip st, st(1)     1 against a
    Ja("outside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfSquareMinusOne,
    0xDE, 0xC1,   // faddp st(1), st
    kNaturalLog,
    Jmp("done"),
    Label("outside"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    Label("done"));

// fld qword [rax]: -230, in the cell at the table base, which needs no
// displacement.
static_assert(kMinusLimitCell == 0);
inline constexpr auto kLoadMinusLimit = MakeTemplate(
    0xDD, 0x00);  // fld qword [rax]

// `Q`: ln((1 + a)/(1 - a))/2; for |a| >= 1 the limit, 230, when a >= 0,
// else minus the limit
inline constexpr auto kValueArctanh = MakeTemplate(
    kUnitRangeTest,
    Jbe("outside"),
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xC1,   // faddp st(1), st   1 + a
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE8,   // fld1
    0xDE, 0xE1,   // fsubrp st(1), st  1 - a
    0xDE, 0xF9,   // fdivp st(1), st
    kNaturalLog,
    kHalve,
    Jmp("done"),
    Label("outside"),
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)  0 against a
    0xDD, 0xD8,   // fstp st(0)
    Ja("negative"),
    K(kLimitCell),  // fld qword [rax+0x28]  230
    Jmp("done"),
    Label("negative"),
    kLoadMinusLimit,
    Label("done"));

// `R`: sign(a) ln(|a| + sqrt(a^2 + 1)); the sign test is made first and
// acted on at the end
inline constexpr auto kValueArcsinh = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)     0 against a
    0xD9, 0xE1,   // fabs
    0xD9, 0xC0,   // fld st(0)
    kRootOfSquarePlusOne,
    0xDE, 0xC1,   // faddp st(1), st
    kNaturalLog,
    Jbe("done"),
    0xD9, 0xE0,   // fchs
    Label("done"));

// `T`: the real cube root, sign(a) 2^(log2 |a| / 3); 0 (or a NaN) stays
inline constexpr auto kValueCbrt = MakeTemplate(
    kZeroAgainstTop,
    Je("done"),
    kSignedCubeRoot,
    Label("done"));

// A power a^b, coded as b, a, ln, *, exp: its logarithm takes |a| once
// the power's sign is in slot 2 (kPowerSign), and its exponential is
// multiplied by that sign. Between them only the product runs. The
// logarithm of an odd power (kOddPowerSign) differs in its sign alone.
inline constexpr auto kValuePowerLogarithm = MakeTemplate(kPowerSign, kValueAbs, kValueLn);
inline constexpr auto kValueOddPowerLogarithm = MakeTemplate(kOddPowerSign, kValueAbs, kValueLn);
inline constexpr auto kValuePowerExponential = MakeTemplate(kValueExp, kTimesPowerSign);

}  // namespace vantorel
