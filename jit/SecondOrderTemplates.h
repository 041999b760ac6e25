#pragma once

#include "jit/DerivativeTemplate.h"
#include "jit/FirstOrderTemplates.h"
#include "jit/ValueTemplates.h"

// The second-order code of each postfix token, in the order of TokenRow. As
// the first-order code, plus the second derivative along the seed direction
// of stack position i in cell Deriv2Base + i (notation in
// DerivativeTemplate.h). A function leaves f(a) in place of a, stores
// f'(a) a' into the first-derivative cell and f''(a) a'^2 + f'(a) a'' into the
// second-derivative cell of its position; where it falls back on a constant
// outside its domain, both derivatives are 0. Comments name the values as in
// the value code: a the operand, b the right operand, E the exponential's
// result.
namespace vantorel::derivative {

// Operand references: their loads depend on the reference, so the generator
// appends these pieces around them.

// A variable: its second seed, loaded by the generator, becomes its second
// derivative (the seed goes in with kStoreSeed).
inline constexpr auto kStoreSecondSeed = MakeTemplate(
    S2(i));

// A parameter or a number: both derivatives 0, then the generator's load.
// The fallbacks of the functions store their zero derivatives with it too.
inline constexpr auto kSecondZeroDerivatives = MakeTemplate(
    0xD9, 0xEE,   // fldz
    T1(i),
    S2(i));

// The fallback of sqrt, cot and arccosh: a dropped, the value 0 and both
// derivatives 0.
inline constexpr auto kSecondAllZero = MakeTemplate(
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    T1(i),
    T2(i));

// cos, sin, sinh, cosh, whose f''(a) is +-f(a): with f'(a) on top of f(a),
// stores f'(a) a' and leaves f(a) a'^2 on top of f'(a) a'', to be added or
// subtracted.
inline constexpr auto kSecondChainProducts = MakeTemplate(
    L1(i),        // a'
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xCB,   // fmul st, st(3)
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xCA,   // fmul st, st(2)
    S1(i),
    L2(i),        // a''
    0xDE, 0xCA);  // fmulp st(2), st

// tan, tanh and cot, whose f''(a) is +-2 f(a) f'(a): with f'(a) on top of
// f(a), f'(a) a' on top of a'^2 ...
inline constexpr auto kSecondTangentSlope = MakeTemplate(
    L1(i),        // a'
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xCA);  // fmul st, st(2)
// ... and, once that is stored, 2 f(a) f'(a) a'^2 on top of f'(a) a''.
inline constexpr auto kSecondTangentCurvature = MakeTemplate(
    0xD8, 0xC0,   // fadd st, st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD8, 0xC9,   // fmul st, st(1)
    L2(i),        // a''
    0xDE, 0xCA);  // fmulp st(2), st
inline constexpr auto kSecondTangentProducts = MakeTemplate(
    kSecondTangentSlope,
    S1(i),
    kSecondTangentCurvature);

// arcsin, arccosh, arcsinh, whose f'(a) is 1/r for the root r on top of a:
// stores a'/r and leaves a''/r on top of a a'^2/r^3, above r and a.
inline constexpr auto kSecondRootProducts = MakeTemplate(
    L1(i),        // a'
    0xD8, 0xF1,   // fdiv st, st(1)
    0xD9, 0xC0,   // fld st(0)
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD8, 0xF1,   // fdiv st, st(1)
    L2(i),        // a''
    0xD8, 0xF2);  // fdiv st, st(2)

// `1`: both derivatives 0, then 1
inline constexpr auto kSecondOne = MakeTemplate(
    kSecondZeroDerivatives,
    kValueOne);

// `p`: both derivatives 0, then pi
inline constexpr auto kSecondPi = MakeTemplate(
    kSecondZeroDerivatives,
    kValuePi);

// `+`: (a + b)' = a' + b', (a + b)'' = a'' + b''
inline constexpr auto kSecondAdd = MakeTemplate(
    0xDE, 0xC1,   // faddp st(1), st
    L1(i),        // b'
    L1(i - 1),    // a'
    0xDE, 0xC1,   // faddp st(1), st
    S1(i - 1),
    L2(i),        // b''
    L2(i - 1),    // a''
    0xDE, 0xC1,   // faddp st(1), st
    S2(i - 1));

// `-`: (a - b)' = a' - b', (a - b)'' = a'' - b''
inline constexpr auto kSecondSubtract = MakeTemplate(
    0xDE, 0xE9,   // fsubp st(1), st
    L1(i - 1),    // a'
    L1(i),        // b'
    0xDE, 0xE9,   // fsubp st(1), st
    S1(i - 1),
    L2(i - 1),    // a''
    L2(i),        // b''
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i - 1));

// `*`: (a b)' = a' b + a b', (a b)'' = a'' b + 2 a' b' + a b''
inline constexpr auto kSecondMultiply = MakeTemplate(
    L1(i),        // b'
    L1(i - 1),    // a'
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD8, 0xC0,   // fadd st, st(0)
    0xD9, 0xCA,   // fxch st(2)
    0xD8, 0xCC,   // fmul st, st(4)
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xCB,   // fmul st, st(3)
    0xDE, 0xC1,   // faddp st(1), st
    S1(i - 1),
    L2(i),        // b''
    0xD8, 0xCB,   // fmul st, st(3)
    0xDE, 0xC1,   // faddp st(1), st
    L2(i - 1),    // a''
    0xD8, 0xCA,   // fmul st, st(2)
    0xDE, 0xC1,   // faddp st(1), st
    S2(i - 1),
    0xDE, 0xC9);  // fmulp st(1), st

// `/`: q = a/b, q' = (a' - q b')/b, q'' = (a'' - 2 q' b' - q b'')/b, through
// r = 1/b; all three are 0 when b is exactly 0
inline constexpr auto kSecondDivide = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jne("divide"),
    0xDD, 0xD8,   // fstp st(0)
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    T1(i - 1),
    T2(i - 1),
    Jmp("done"),
    Label("divide"),
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    0xDC, 0xC9,   // fmul st(1), st
    L1(i - 1),    // a'
    0xD8, 0xC9,   // fmul st, st(1)
    L1(i),        // b'
    0xD8, 0xCA,   // fmul st, st(2)
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xCC,   // fmul st, st(4)
    0xD8, 0xEA,   // fsubr st, st(2)
    S1(i - 1),
    0xDC, 0xC9,   // fmul st(1), st
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xCB,   // fmul st, st(3)
    0xDE, 0xE1,   // fsubrp st(1), st
    0xD8, 0xC0,   // fadd st, st(0)
    L2(i - 1),    // a''
    0xD8, 0xCA,   // fmul st, st(2)
    0xDE, 0xC1,   // faddp st(1), st
    L2(i),        // b''
    0xD8, 0xCB,   // fmul st, st(3)
    0xDE, 0xCA,   // fmulp st(2), st
    0xDE, 0xE1,   // fsubrp st(1), st
    S2(i - 1),
    Label("done"));

// `#`: f'' = 0
inline constexpr auto kSecondNegate = MakeTemplate(
    kFirstNegate,
    L2(i),        // a''
    0xD9, 0xE0,   // fchs
    S2(i));

// min and max where they take b: b' and b'' become the result's
// derivatives. Where they take a, a' and a'' are in their cells already.
inline constexpr auto kSecondTakeRight = MakeTemplate(
    kFirstTakeRight,
    L2(i),        // b''
    S2(i - 1));

// `<`: min(a, b) with the derivatives of the operand it takes, a's where a = b
inline constexpr auto kSecondMin = MakeTemplate(
    0xD9, 0xC9,   // fxch st(1)           a on top of b
    0xDB, 0xF1,   // fcomi st, st(1)      a against b
    Jbe("left"),
    0xDD, 0xD8,   // fstp st(0)           b stays
    kSecondTakeRight,
    Jmp("done"),
    Label("left"),
    0xDD, 0xD9,   // fstp st(1)           a stays
    Label("done"));

// `>`: max(a, b) with the derivatives of the operand it takes, a's where a = b
inline constexpr auto kSecondMax = MakeTemplate(
    0xDB, 0xF1,   // fcomi st, st(1)      b against a
    Jbe("left"),
    0xDD, 0xD9,   // fstp st(1)           b stays
    kSecondTakeRight,
    Jmp("done"),
    Label("left"),
    0xDD, 0xD8,   // fstp st(0)           a stays
    Label("done"));

// `A` cos: f'' = -cos a; |a| >= 2^63 gives 0
inline constexpr auto kSecondCos = WithinTurnLimit(kSecondAllZero,
    kReduceTwoPi,
    0xD9, 0xFB,   // fsincos
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE0,   // fchs
    kSecondChainProducts,
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i));

// `B` sin: f'' = -sin a; |a| >= 2^63 gives 0
inline constexpr auto kSecondSin = WithinTurnLimit(kSecondAllZero,
    kReduceTwoPi,
    0xD9, 0xFB,   // fsincos
    kSecondChainProducts,
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i));

// `C` exp: f'' = f' = E, the computed value
inline constexpr auto kSecondExp = MakeTemplate(
    kExponential,
    L1(i),        // a'
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    L2(i),        // a''
    0xDE, 0xC1,   // faddp st(1), st
    0xD8, 0xC9,   // fmul st, st(1)
    S2(i));

// `D` sqr: f'' = 2
inline constexpr auto kSecondSqr = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xC0,   // fadd st, st(0)
    L2(i),        // a''
    0xD8, 0xC9,   // fmul st, st(1)
    L1(i),        // a'
    0xDC, 0xCA,   // fmul st(2), st
    0xD9, 0xCA,   // fxch st(2)
    S1(i),
    0xD9, 0xC9,   // fxch st(1)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xC0,   // fadd st, st(0)
    0xDE, 0xC1,   // faddp st(1), st
    S2(i));

// `E` sqrt: f'' = -1/(4a sqrt a); a <= 0 gives 0
inline constexpr auto kSecondSqrt = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jb("root"),
    kSecondAllZero,
    Jmp("done"),
    Label("root"),
    0xD9, 0xFA,   // fsqrt
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC0,   // fadd st, st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    0xD9, 0xC0,   // fld st(0)
    L1(i),        // a'
    0xDE, 0xC9,   // fmulp st(1), st
    0xD9, 0xC0,   // fld st(0)
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xC9,   // fmul st, st(1)
    0xD8, 0xC0,   // fadd st, st(0)
    L2(i),        // a''
    0xDE, 0xCA,   // fmulp st(2), st
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i),
    Label("done"));

// `F` ln: f'' = -1/a^2; a <= 0 gives -230
inline constexpr auto kSecondLn = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jb("logarithm"),
    kLnFallback,
    kSecondZeroDerivatives,
    Jmp("done"),
    Label("logarithm"),
    0xD9, 0xC0,   // fld st(0)
    kNaturalLog,
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    L1(i),        // a'
    0xD8, 0xC9,   // fmul st, st(1)
    0xD9, 0xC0,   // fld st(0)
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    L2(i),        // a''
    0xDE, 0xCA,   // fmulp st(2), st
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i),
    Label("done"));

// `G` tan: f'' = 2 tan a (1 + tan^2 a); |a| >= 2^63 gives 0
inline constexpr auto kSecondTan = WithinTurnLimit(kSecondAllZero,
    kReducePi,
    0xD9, 0xF2,   // fptan
    0xD9, 0xC1,   // fld st(1)
    0xD8, 0xC8,   // fmul st, st(0)
    0xDE, 0xC1,   // faddp st(1), st
    kSecondTangentProducts,
    0xDE, 0xC1,   // faddp st(1), st
    S2(i));

// `H` sinh: f'' = sinh a
inline constexpr auto kSecondSinh = MakeTemplate(
    kExponential,
    kSinhAndCosh,
    kSecondChainProducts,
    0xDE, 0xC1,   // faddp st(1), st
    S2(i));

// `I` cosh: f'' = cosh a
inline constexpr auto kSecondCosh = MakeTemplate(
    kExponential,
    kSinhAndCosh,
    0xD9, 0xC9,   // fxch st(1)           sinh a on top of cosh a
    kSecondChainProducts,
    0xDE, 0xC1,   // faddp st(1), st
    S2(i));

// `J` tanh: f'' = -2 tanh a (1 - tanh^2 a)
inline constexpr auto kSecondTanh = MakeTemplate(
    kExponential,
    kTanhAndSlope,
    kSecondTangentProducts,
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i));

// `K` arcsin: f'' = a/(1 - a^2)^(3/2); |a| >= 1 gives pi/2 when a > 0, else
// -pi/2. The derivatives are stored before the value is formed.
inline constexpr auto kSecondArcsin = MakeTemplate(
    kUnitRangeTestKeepingAbs,
    Ja("inside"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xE8,   // fld1
    0xD9, 0xE0,   // fchs
    0xD9, 0xEB,   // fldpi
    0xD9, 0xFD,   // fscale
    0xDD, 0xD9,   // fstp st(1)
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    0xDD, 0xD8,   // fstp st(0)
    Jb("flat"),
    0xD9, 0xE0,   // fchs
    Label("flat"),
    kSecondZeroDerivatives,
    Jmp("done"),
    Label("inside"),
    kRootOfOneMinusSquare,   // of |a|
    kSecondRootProducts,
    0xDE, 0xC1,   // faddp st(1), st
    S2(i),
    0xD9, 0xF3,   // fpatan
    Label("done"));

// `L` arccos: f'' = -a/(1 - a^2)^(3/2); |a| >= 1 gives 0 when a > 0, else pi.
// The derivatives are stored before the value is formed.
inline constexpr auto kSecondArccos = MakeTemplate(
    kUnitRangeTestKeepingAbs,
    Ja("inside"),
    0xDD, 0xD8,   // fstp st(0)
    kZeroOrPi,
    kSecondZeroDerivatives,
    Jmp("done"),
    Label("inside"),
    kRootOfOneMinusSquare,   // of |a|
    L1(i),        // a'
    0xD8, 0xF1,   // fdiv st, st(1)
    0xD9, 0xC0,   // fld st(0)
    0xD9, 0xE0,   // fchs
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD8, 0xF1,   // fdiv st, st(1)
    L2(i),        // a''
    0xD8, 0xF2,   // fdiv st, st(2)
    0xDE, 0xC1,   // faddp st(1), st
    0xD9, 0xE0,   // fchs
    S2(i),
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xF3,   // fpatan
    Label("done"));

// `M` arctan: f'' = -2a/(1 + a^2)^2; the derivatives are stored before the
// value is formed
inline constexpr auto kSecondArctan = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xC1,   // faddp st(1), st
    L1(i),        // a'
    0xD8, 0xF1,   // fdiv st, st(1)
    L2(i),        // a''
    0xDE, 0xF2,   // fdivrp st(2), st
    0xD9, 0xC0,   // fld st(0)
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    0xD8, 0xC0,   // fadd st, st(0)
    0xDE, 0xE9,   // fsubp st(1), st
    S2(i),
    kValueArctan);

// `N` abs: f'' = 0: value and both derivatives are negated together when a < 0
inline constexpr auto kSecondAbs = MakeTemplate(
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jbe("done"),
    kSecondNegate,
    Label("done"));

// `O` cot: f'' = 2 cot a (1 + cot^2 a); a mod pi = 0 or |a| >= 2^63 gives 0
inline constexpr auto kSecondCot = MakeTemplate(
    kTurnRangeTest,
    Jae("outside"),
    kReducePi,
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    Jne("divide"),
    Label("outside"),
    kSecondAllZero,
    Jmp("done"),
    Label("divide"),
    0xD9, 0xF2,   // fptan
    0xDC, 0xF1,   // fdivr st(1), st
    0xD9, 0xC1,   // fld st(1)
    0xD8, 0xC8,   // fmul st, st(0)
    0xDE, 0xC1,   // faddp st(1), st
    kSecondTangentSlope,
    0xD9, 0xE0,   // fchs
    S1(i),
    kSecondTangentCurvature,
    0xDE, 0xE1,   // fsubrp st(1), st
    S2(i),
    Label("done"));

// `P` arccosh: f'' = -a/(a^2 - 1)^(3/2); a <= 1 gives 0. The derivatives are
// stored before the value is formed.
inline constexpr auto kSecondArccosh = MakeTemplate(
    0xD9, 0xE8,   // fld1
    0xDF, 0xF1,   // fcomip st, st(1)
    Jb("inside"),
    kSecondAllZero,
    Jmp("done"),
    Label("inside"),
    0xD9, 0xC0,   // fld st(0)
    kRootOfSquareMinusOne,
    kSecondRootProducts,
    0xDE, 0xE1,   // fsubrp st(1), st
    S2(i),
    0xDE, 0xC1,   // faddp st(1), st
    kNaturalLog,
    Label("done"));

// `Q` arctanh: f'' = 2a/(1 - a^2)^2; |a| >= 1 gives 1e100 when a >= 0, else
// -1e100. The derivatives are stored before the value is formed.
inline constexpr auto kSecondArctanh = MakeTemplate(
    kUnitRangeTestKeepingAbs,
    Ja("inside"),
    0xDD, 0xD8,   // fstp st(0)
    0xD9, 0xEE,   // fldz
    0xDF, 0xF1,   // fcomip st, st(1)
    0xDD, 0xD8,   // fstp st(0)
    K(kMinusHugeCell),  // fld qword [rax+0x10]  -1e100
    Ja("flat"),
    0xD9, 0xE0,   // fchs
    Label("flat"),
    kSecondZeroDerivatives,
    Jmp("done"),
    Label("inside"),
    0xD8, 0xC8,   // fmul st, st(0)
    0xD9, 0xE8,   // fld1
    0xDE, 0xE1,   // fsubrp st(1), st
    0xD9, 0xE8,   // fld1
    0xDE, 0xF1,   // fdivrp st(1), st
    L1(i),        // a'
    0xD8, 0xC9,   // fmul st, st(1)
    0xD9, 0xC0,   // fld st(0)
    S1(i),
    0xD8, 0xC8,   // fmul st, st(0)
    0xD8, 0xC0,   // fadd st, st(0)
    0xD8, 0xCA,   // fmul st, st(2)
    L2(i),        // a''
    0xD8, 0xCA,   // fmul st, st(2)
    0xDE, 0xC1,   // faddp st(1), st
    S2(i),
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xE8,   // fld1
    0xDE, 0xC1,   // faddp st(1), st
    0xD8, 0xC8,   // fmul st, st(0)
    0xDE, 0xC9,   // fmulp st(1), st
    kNaturalLog,
    0xD9, 0xE8,   // fld1
    0xD9, 0xE0,   // fchs
    0xD9, 0xC9,   // fxch st(1)
    0xD9, 0xFD,   // fscale
    0xDD, 0xD9,   // fstp st(1)
    Label("done"));

// `R` arcsinh: f'' = -a/(a^2 + 1)^(3/2); the derivatives are stored before the
// value is formed
inline constexpr auto kSecondArcsinh = MakeTemplate(
    0xD9, 0xC0,   // fld st(0)
    kRootOfSquarePlusOne,
    kSecondRootProducts,
    0xDE, 0xE1,   // fsubrp st(1), st
    S2(i),
    0xDE, 0xC1,   // faddp st(1), st
    kNaturalLog);

// `T` cbrt: with g = f'(a) = 1/(3 f^2), f'' = -2 g^2 / f, so the second
// derivative is g a'' - 2 u^2 / f for u = g a'; at a = 0 and for a NaN both
// derivatives are 0 and a stays
inline constexpr auto kSecondCbrt = MakeTemplate(
    kZeroAgainstTop,
    Jne("root"),
    kSecondZeroDerivatives,
    Jmp("done"),
    Label("root"),
    kSignedCubeRoot,
    kCubeRootSlope,
    L1(i),        // a'
    0xD8, 0xC9,   // fmul st, st(1)       u = g a'
    T1(i),
    0xD8, 0xC8,   // fmul st, st(0)       u^2
    0xD8, 0xC0,   // fadd st, st(0)       2 u^2
    0xD8, 0xF2,   // fdiv st, st(2)       2 u^2 / f
    0xD9, 0xC9,   // fxch st(1)           g on top
    L2(i),        // a''
    0xDE, 0xC9,   // fmulp st(1), st      g a''
    0xDE, 0xE1,   // fsubrp st(1), st     g a'' - 2 u^2 / f
    S2(i),
    Label("done"));

// A power a^b (b, a, ln, *, exp), as in the first-order code: the
// logarithm of |a|, and the exponential times the power's sign, both
// derivatives with it.
inline constexpr auto kSecondPowerLogarithm = MakeTemplate(kPowerSign, kSecondAbs, kSecondLn);
inline constexpr auto kSecondOddPowerLogarithm = MakeTemplate(kOddPowerSign, kSecondAbs, kSecondLn);
inline constexpr auto kSecondPowerExponential = MakeTemplate(
    kSecondExp,
    kTimesPowerSign,
    L1(i),        // the first derivative
    kTimesPowerSign,
    S1(i),
    L2(i),        // the second derivative
    kTimesPowerSign,
    S2(i));

}  // namespace vantorel::derivative
