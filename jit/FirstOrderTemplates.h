#pragma once

#include "jit/DerivativeTemplate.h"
#include "jit/ValueTemplates.h"

// The first-order code of each postfix token, in the order of TokenRow.
// Values sit on the x87 stack exactly as in the value code; the first
// derivative along the seed direction of stack position i sits in cell
// DerivBase + i (notation in DerivativeTemplate.h). A function leaves f(a) in
// place of a and stores f'(a) a' into the cell of its position; a binary
// operator leaves its result, value and derivative, at position i - 1. Where
// a function falls back on a constant outside its domain, the derivative is 0.
// Comments name the values as in the value code: a the operand, b the right
// operand, E the exponential's result.
namespace vantorel::derivative {

// Operand references: their loads depend on the reference, so the generator
// appends these pieces around them.

// A variable: its seed, loaded by the generator, becomes its derivative
// (the second-order code stores it the same way).
inline constexpr auto kStoreSeed = MakeTemplate(
    S1(i));

// A parameter or a number: derivative 0, then the generator's load.
inline constexpr auto kFirstZeroDerivative = MakeTemplate(
    0xD9, 0xEE,   // fldz
    S1(i));

// The chain rule: f'(a) on top of f(a) becomes f'(a) a' in the cell.
inline constexpr auto kFirstChain = MakeTemplate(
    L1(i),        // a'
    0xDE, 0xC9,   // fmulp st(1), st
    S1(i));

// `1`: derivative 0, then 1
inline constexpr auto kFirstOne = MakeTemplate(
    kFirstZeroDerivative,
    kValueOne);

// `p`: derivative 0, then pi
inline constexpr auto kFirstPi = MakeTemplate(
    kFirstZeroDerivative,
    kValuePi);

// `+`: (a + b)' = a' + b'
inline constexpr auto kFirstAdd = MakeTemplate(
    0xDE, 0xC1,   // faddp st(1), st
    L1(i - 1),    // a'
    L1(i),        // b'
    0xDE, 0xC1,   // faddp st(1), st
    S1(i - 1));

// `-`: (a - b)' = a' - b'
inline constexpr auto kFirstSubtract = MakeTemplate(
    0xDE, 0xE9,   // fsubp st(1), st
    L1(i - 1),    // a'
    L1(i),        // b'
    0xDE, 0xE9,   // fsubp st(1), st
    S1(i - 1));

// `*`: (a b)' = a' b + a b'
inline constexpr auto kFirstMultiply = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD9, 0xCA,   // fxch st(2)
    L1(i),        // b'
    0xDE, 0xC9,   // fmulp st(1), st
    L1(i - 1),    // a'
    0xDE, 0xCA,   // fmulp st(2), st
    0xDE, 0xC1,   // faddp st(1), st
    S1(i - 1));

// `/`: q = a/b, q' = (a' - q b')/b, through r = 1/b; q and q' are 0 when b
// is exactly 0
inline constexpr auto kFirstDivide = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jne("divide"),
    0xDD, 0xD8,   // fstp st(0)
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    T1(i - 1),
    Jmp("done"),
    Label("divide"),
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD9, 0xCA,   // fxch st(2)
    L1(i - 1),    // a'
    0xD8, 0xCA,   // fmul st, st(2)
    0xD9, 0xCA,   // fxch st(2)
    0xD8, 0xC8,   // fmul st, st(0)
    0xDE, 0xC9,   // fmulp st(1), st
    L1(i),        // b'
    0xDE, 0xC9,   // fmulp st(1), st
    0xDE, 0xE9,   // fsubp st(1), st
    S1(i - 1),
    Label("done"));

// `#`: f' = -1
inline constexpr auto kFirstNegate = MakeTemplate(
    0xD9, 0xE0,   // fchs
    L1(i),        // a'
    0xD9, 0xE0,   // fchs
    S1(i));

// min and max where they take b: b' becomes the result's derivative. Where
// they take a, a' is in its cell already.
inline constexpr auto kFirstTakeRight = MakeTemplate(
    L1(i),        // b'
    S1(i - 1));

// `<`: min(a, b) with the derivative of the operand it takes, a's where a = b
inline constexpr auto kFirstMin = MakeTemplate(
    0xD9, 0xC9,   // fxch st(1)           a on top of b
    0xDB, 0xF1,   // fcomi st, st(1)      a against b
    Jbe("left"),
    0xDD, 0xD8,   // fstp st(0)           b stays
    kFirstTakeRight,
    Jmp("done"),
    Label("left"),
    0xDD, 0xD9,   // fstp st(1)           a stays
    Label("done"));

// `>`: max(a, b) with the derivative of the operand it takes, a's where a = b
inline constexpr auto kFirstMax = MakeTemplate(
    0xDB, 0xF1,   // fcomi st, st(1)      b against a
    Jbe("left"),
    0xDD, 0xD9,   // fstp st(1)           b stays
    kFirstTakeRight,
    Jmp("done"),
    Label("left"),
    0xDD, 0xD8,   // fstp st(0)           a stays
    Label("done"));

// a dropped, value 0 and slope 0 in its place.
inline constexpr auto kFirstZeroAndSlope = MakeTemplate(
    kZeroInPlace,
    0xD9, 0xEE);  // fldz

// The first-order code of cos, sin or tan: the pieces of `body` leave f'(a)
// on top of f(a), and from |a| >= 2^63 on the value and the derivative are 0.
template <class... Body>
consteval auto FirstWithinTurnLimit(const Body&... body) {
    return MakeTemplate(
        WithinTurnLimit(kFirstZeroAndSlope,
                        body...,
                        L1(i),         // a'
                        0xDE, 0xC9),   // fmulp st(1), st
        S1(i));
}

// `A` cos: f' = -sin a; |a| >= 2^63 gives 0
inline constexpr auto kFirstCos = FirstWithinTurnLimit(
    kReduceTwoPi,
    0xD9, 0xFB,   // fsincos
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE0);  // fchs

// `B` sin: f' = cos a; |a| >= 2^63 gives 0
inline constexpr auto kFirstSin = FirstWithinTurnLimit(
    kReduceTwoPi,
    0xD9, 0xFB);  // fsincos

// `C` exp: f' = E, the computed value, saturated or not
inline constexpr auto kFirstExp = MakeTemplate(
    kExponential,
    0xD9, 0xC0,   // fld st(0)
    kFirstChain);

// `D` sqr: f' = 2a
inline constexpr auto kFirstSqr = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xC0,   // fadd st, st(0)
    kFirstChain);

// `E` sqrt: f' = 1/(2 sqrt a); a <= 0 gives 0
inline constexpr auto kFirstSqrt = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jb("root"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    0xD9, 0xEE,   // fldz
    Jmp("store"),
    Label("root"),
    0xD9, 0xFA,   // fsqrt
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC0,   // fadd st, st(0)
    L1(i),        // a'
    0xDE, 0xF1,   // fdivrp st(1), st
    Label("store"),
    S1(i));

// `F` ln: f' = 1/a; a <= 0 gives -230 (minus the limit)
inline constexpr auto kFirstLn = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jb("logarithm"),
    kLnFallback,
    0xD9, 0xEE,   // fldz
    Jmp("store"),
    Label("logarithm"),
    0xD9, 0xC0,   // fld st(0)
    kNaturalLog,
    0xD9, 0xC9,   // fxch st(1)
    L1(i),        // a'
    0xDE, 0xF1,   // fdivrp st(1), st
    Label("store"),
    S1(i));

// `G` tan: f' = 1 + tan^2 a; |a| >= 2^63 gives 0
inline constexpr auto kFirstTan = FirstWithinTurnLimit(
    kReducePi,
    0xD9, 0xF2,   // fptan
    0xD9, 0xC1,   // fld st(1)
    0xD8, 0xC8,   // fmul st, st(0)
    0xDE, 0xC1);  // faddp st(1), st

// `H` sinh: f' = cosh a
inline constexpr auto kFirstSinh = MakeTemplate(
    kExponential,
    kSinhAndCosh,
    kFirstChain);

// `I` cosh: f' = sinh a
inline constexpr auto kFirstCosh = MakeTemplate(
    kExponential,
    kHyperbolicHalves,
    0xD9, 0xC9,   // fxch st(1)
    0xDE, 0xE2,   // fsubrp st(2), st     cosh a beneath sinh a
    kFirstChain);

// 1 - tanh^2 a on top of tanh a, from E.
inline constexpr auto kTanhAndSlope = MakeTemplate(
    kTanhRatio,
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xE1);  // fsubrp st(1), st

// `J` tanh: f' = 1 - tanh^2 a
inline constexpr auto kFirstTanh = MakeTemplate(
    kExponential,
    kTanhAndSlope,
    kFirstChain);

// `K` arcsin: f' = 1/sqrt(1 - a^2); |a| >= 1 gives pi/2 when a > 0, else -pi/2
inline constexpr auto kFirstArcsin = MakeTemplate(
    kUnitRangeTest,
    Jbe("outside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfOneMinusSquare,
    0xD9, 0xE8,   // fld1
    0xD8, 0xF1,   // fdiv st, st(1)
    0xD9, 0xCA,   // fxch st(2)
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xF3,   // fpatan
    0xD9, 0xC9,   // fxch st(1)
    Jmp("chain"),
    Label("outside"),
    kSignedHalfPi,
    0xD9, 0xEE,   // fldz
    Label("chain"),
    kFirstChain);

// `L` arccos: f' = -1/sqrt(1 - a^2); |a| >= 1 gives 0 when a > 0, else pi
inline constexpr auto kFirstArccos = MakeTemplate(
    kUnitRangeTest,
    Jbe("outside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfOneMinusSquare,
    0xD9, 0xE8,   // fld1
    0xD8, 0xF1,   // fdiv st, st(1)
    0xD9, 0xE0,   // fchs
    0xD9, 0xCA,   // fxch st(2)
    0xD9, 0xF3,   // fpatan
    0xD9, 0xC9,   // fxch st(1)
    Jmp("chain"),
    Label("outside"),
    kZeroOrPi,
    0xD9, 0xEE,   // fldz
    Label("chain"),
    kFirstChain);

// `M` arctan: f' = 1/(1 + a^2)
inline constexpr auto kFirstArctan = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xE8,   // fld1
    0xD9, 0xF3,   // fpatan
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xE8,   // fld1
    0xDC, 0xC1,   // fadd st(1), st
    0xDE, 0xF1,   // fdivrp st(1), st
    kFirstChain);

// `N` abs: f' = 1 for a >= 0, -1 for a < 0: value and derivative are negated
// together when a < 0
inline constexpr auto kFirstAbs = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jbe("done"),
    kFirstNegate,
    Label("done"));

// `O` cot: f' = -(1 + cot^2 a); a mod pi = 0 or |a| >= 2^63 gives 0
inline constexpr auto kFirstCot = MakeTemplate(
    kTurnRangeTest,
    Jae("outside"),
    kReducePi,
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Je("outside"),
    0xD9, 0xF2,   // fptan
    0xDC, 0xF1,   // fdivr st(1), st
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xDE, 0xC2,   // faddp st(2), st
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE0,   // fchs
    Jmp("chain"),
    Label("outside"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    0xD9, 0xEE,   // fldz
    Label("chain"),
    kFirstChain);

// `P` arccosh: f' = 1/sqrt(a^2 - 1); a <= 1 gives 0
inline constexpr auto kFirstArccosh = MakeTemplate(
    0xD9, 0xE8,   // fld1
    0xDF, 0xF1,   // fcomip st, st(1)
    Jae("outside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfSquareMinusOne,
    0xD9, 0xC0,   // fld st(0)
    0xDE, 0xC2,   // faddp st(2), st
    0xD9, 0xC9,   // fxch st(1)
    kNaturalLog,
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    Jmp("chain"),
    Label("outside"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    0xD9, 0xEE,   // fldz
    Label("chain"),
    kFirstChain);

// `Q` arctanh: f' = 1/(1 - a^2); |a| >= 1 gives 1e100 when a >= 0, else
// -1e100
inline constexpr auto kFirstArctanh = MakeTemplate(
    kUnitRangeTest,
    Jbe("outside"),
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xC1,   // faddp st(1), st
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE8,   // fld1
    0xDE, 0xE1,   // fsubrp st(1), st
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD9, 0xCA,   // fxch st(2)
    0xDE, 0xF1,   // fdivrp st(1), st
    kNaturalLog,
    0xD9, 0xE8,   // fld1
    0xD9, 0xE0,   // fchs
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xFD,   // fscale
    0xD9, 0xCA,   // fxch st(2)
    0xDE, 0xF9,   // fdivp st(1), st
    0xD9, 0xE0,   // fchs
    Jmp("chain"),
    Label("outside"),
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    0xDD, 0xD8,   // fstp st(0)
    Ja("negative"),
    K(kHugeCell),       // fld qword [rax+0x08]  1e100
    Jmp("flat"),
    Label("negative"),
    K(kMinusHugeCell),  // fld qword [rax+0x10]  -1e100
    Label("flat"),
    0xD9, 0xEE,   // fldz
    Label("chain"),
    kFirstChain);

// `R` arcsinh: ln(a + sqrt(a^2 + 1)), f' = 1/sqrt(a^2 + 1)
inline constexpr auto kFirstArcsinh = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    kRootOfSquarePlusOne,
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xCA,   // fxch st(2)
    0xDE, 0xC1,   // faddp st(1), st
    kNaturalLog,
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    kFirstChain);

// f'(a) = 1/(3 f^2) of the cube root f on top, on top of f
inline constexpr auto kCubeRootSlope = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)       f^2
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC0,   // fadd st, st(0)       2 f^2
    0xDE, 0xC1,   // faddp st(1), st      3 f^2
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1);  // fdivrp st(1), st     1/(3 f^2)

// `T` cbrt: f' = 1/(3 f^2); at a = 0, where the slope is infinite, and for a
// NaN the derivative is 0 and a stays
inline constexpr auto kFirstCbrt = MakeTemplate(
    kZeroAgainstTop,
    Jne("root"),
    kFirstZeroDerivative,
    Jmp("done"),
    Label("root"),
    kSignedCubeRoot,
    kCubeRootSlope,
    kFirstChain,
    Label("done"));

// A power a^b (b, a, ln, *, exp): the logarithm of |a|, whose derivative
// abs and ln form together as a'/a, and the exponential times the power's
// sign, the derivative with it (kPowerSign in SharedRuns.h); an odd power's
// logarithm differs in its sign alone (kOddPowerSign).
inline constexpr auto kFirstPowerLogarithm = MakeTemplate(kPowerSign, kFirstAbs, kFirstLn);
inline constexpr auto kFirstOddPowerLogarithm = MakeTemplate(kOddPowerSign, kFirstAbs, kFirstLn);
inline constexpr auto kFirstPowerExponential = MakeTemplate(
    kFirstExp,
    kTimesPowerSign,
    L1(i),        // the derivative
    kTimesPowerSign,
    S1(i));

}  // namespace vantorel::derivative
