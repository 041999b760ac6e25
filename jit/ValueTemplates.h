#pragma once

#include "common/ByteArray.h"
#include "jit/TemplateJoin.h"

// The value code of each postfix token, in the order of the token table.
// Notation in the comments: a is the operand (the top), b the right operand
// of a binary operator (the top, a beneath it). Every comparison is fcomip
// of a freshly loaded constant against the value beneath it; x87 arithmetic
// between it and its jump leaves the flags alone. Cells addressed by
// [rax+d8]: 0x08 cell 1 (1e100), 0x18 cell 3 (1e-100), 0x28 cell 5 (230);
// [rax] is cell 0 (-230).
namespace vantorel {

// `1`
inline constexpr Byte kValueOne[] = {
    0xD9, 0xE8,  // fld1
};

// `p`
inline constexpr Byte kValuePi[] = {
    0xD9, 0xEB,  // fldpi
};

// `+`: a + b
inline constexpr Byte kValueAdd[] = {
    0xDE, 0xC1,  // faddp st(1), st
};

// `-`: a - b
inline constexpr Byte kValueSubtract[] = {
    0xDE, 0xE9,  // fsubp st(1), st      st(1) := st(1) - st
};

// `*`: a * b
inline constexpr Byte kValueMultiply[] = {
    0xDE, 0xC9,  // fmulp st(1), st
};

// `/`: a / b, and 0 when b is exactly 0 (a NaN divisor also takes that branch)
inline constexpr Byte kValueDivide[] = {
    0xD9, 0xEE,  // fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against b
    0x75, 0x08,  // jne divide
    0xDD, 0xD8,  // fstp st(0)           drop b
    0xDD, 0xD8,  // fstp st(0)           drop a
    0xD9, 0xEE,  // fldz
    0xEB, 0x02,  // jmp done
    0xDE, 0xF9,  // divide: fdivp st(1), st
};

// `#`: -a
inline constexpr Byte kValueNegate[] = {
    0xD9, 0xE0,  // fchs
};

// `A`: cos of (a mod 2 pi); fprem keeps the sign of a
inline constexpr Byte kValueCos[] = {
    0xD9, 0xEB,  // fldpi
    0xD8, 0xC0,  // fadd st, st(0)       2 pi
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF8,  // fprem                a mod 2 pi
    0xDD, 0xD9,  // fstp st(1)           drop the divisor
    0xD9, 0xFF,  // fcos
};

// `B`: sin of (a mod 2 pi)
inline constexpr Byte kValueSin[] = {
    0xD9, 0xEB,  // fldpi
    0xD8, 0xC0,  // fadd st, st(0)
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF8,  // fprem
    0xDD, 0xD9,  // fstp st(1)
    0xD9, 0xFE,  // fsin
};

// y = a log2 e, the argument of the exponential block.
inline constexpr Byte kExpArgument[] = {
    0xD9, 0xEA,  // fldl2e
    0xDE, 0xC9,  // fmulp st(1), st
};

// The exponential block: 2^y for |y| <= 230, computed as 2^(y - n) 2^n with
// n = y rounded to nearest; beyond it cell 1 (1e100) for y > 0, else cell 3
// (1e-100).
inline constexpr Byte kExpBlock[] = {
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xE1,        // fabs                  |y|
    0xDD, 0x40, 0x28,  // fld qword [rax+0x28]  230
    0xDF, 0xF1,        // fcomip st, st(1)      230 against |y|
    0xDD, 0xD8,        // fstp st(0)            drop |y|
    0x72, 0x14,        // jb saturate
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xFC,        // frndint               n
    0xD9, 0xC9,        // fxch st(1)
    0xD8, 0xE1,        // fsub st, st(1)        y - n
    0xD9, 0xF0,        // f2xm1
    0xD9, 0xE8,        // fld1
    0xDE, 0xC1,        // faddp st(1), st       2^(y - n)
    0xD9, 0xFD,        // fscale                times 2^n
    0xDD, 0xD9,        // fstp st(1)            drop n
    0xEB, 0x10,        // jmp done
    0xD9, 0xEE,        // saturate: fldz
    0xDF, 0xF1,        // fcomip st, st(1)      0 against y
    0xDD, 0xD8,        // fstp st(0)            drop y
    0x72, 0x05,        // jb large
    0xDD, 0x40, 0x18,  // fld qword [rax+0x18]  1e-100
    0xEB, 0x03,        // jmp done
    0xDD, 0x40, 0x08,  // large: fld qword [rax+0x08]  1e100
};
static_assert(sizeof kExpBlock == 49);

// `C`: e^a
inline constexpr auto kValueExp = JoinTemplates(kExpArgument, kExpBlock);

// `D`: a * a
inline constexpr Byte kValueSqr[] = {
    0xD8, 0xC8,  // fmul st, st(0)
};

// `E`: sqrt a, and 0 when a <= 0
inline constexpr Byte kValueSqrt[] = {
    0xD9, 0xEE,  // fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against a
    0x72, 0x06,  // jb root
    0xDD, 0xD8,  // fstp st(0)
    0xD9, 0xEE,  // fldz
    0xEB, 0x02,  // jmp done
    0xD9, 0xFA,  // root: fsqrt
};

// `F`: ln a = ln 2 log2 a, and -230 (minus cell 5) when a <= 0
inline constexpr Byte kValueLn[] = {
    0xD9, 0xEE,        // fldz
    0xDF, 0xF1,        // fcomip st, st(1)
    0x72, 0x09,        // jb logarithm
    0xDD, 0xD8,        // fstp st(0)
    0xDD, 0x40, 0x28,  // fld qword [rax+0x28]  230
    0xD9, 0xE0,        // fchs
    0xEB, 0x06,        // jmp done
    0xD9, 0xED,        // logarithm: fldln2
    0xD9, 0xC9,        // fxch st(1)
    0xD9, 0xF1,        // fyl2x
};

// `G`: tan of (a mod pi)
inline constexpr Byte kValueTan[] = {
    0xD9, 0xEB,  // fldpi
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF8,  // fprem
    0xDD, 0xD9,  // fstp st(1)
    0xD9, 0xF2,  // fptan                pushes 1 above the tangent
    0xDD, 0xD8,  // fstp st(0)
};

// Hyperbolic tails, applied to E, the exponential block's result.
inline constexpr Byte kSinhDifference[] = {
    0xD9, 0xC0,  // fld st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xF1,  // fdivrp st(1), st     1/E
    0xDE, 0xE9,  // fsubp st(1), st      E - 1/E
};
inline constexpr Byte kCoshSum[] = {
    0xD9, 0xC0,  // fld st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xF1,  // fdivrp st(1), st     1/E
    0xDE, 0xC1,  // faddp st(1), st      E + 1/E
};
inline constexpr Byte kHalve[] = {
    0xD9, 0xE8,  // fld1
    0xD8, 0xC0,  // fadd st, st(0)       2
    0xDE, 0xF9,  // fdivp st(1), st
};
inline constexpr Byte kTanhRatio[] = {
    0xD8, 0xC8,  // fmul st, st(0)       E^2
    0xD9, 0xE8,  // fld1
    0xD8, 0xE9,  // fsubr st, st(1)      E^2 - 1
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xE8,  // fld1
    0xDE, 0xC1,  // faddp st(1), st      E^2 + 1
    0xDE, 0xF9,  // fdivp st(1), st
};

// `H`: (E - 1/E)/2
inline constexpr auto kValueSinh = JoinTemplates(kExpArgument, kExpBlock, kSinhDifference, kHalve);
// `I`: (E + 1/E)/2
inline constexpr auto kValueCosh = JoinTemplates(kExpArgument, kExpBlock, kCoshSum, kHalve);
// `J`: (E^2 - 1)/(E^2 + 1)
inline constexpr auto kValueTanh = JoinTemplates(kExpArgument, kExpBlock, kTanhRatio);

// `K`: atan2(a, sqrt(1 - a^2)); for |a| > 1 pi/2 when a > 0, else -pi/2
inline constexpr Byte kValueArcsin[] = {
    0xD9, 0xC0,  // fld st(0)
    0xD9, 0xE1,  // fabs
    0xD9, 0xE8,  // fld1
    0xDF, 0xF1,  // fcomip st, st(1)     1 against |a|
    0xDD, 0xD8,  // fstp st(0)
    0x72, 0x0E,  // jb outside
    0xD9, 0xC0,  // fld st(0)
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xE1,  // fsubrp st(1), st     1 - a^2
    0xD9, 0xFA,  // fsqrt
    0xD9, 0xF3,  // fpatan               atan(a / root)
    0xEB, 0x14,  // jmp done
    0xD9, 0xEE,  // outside: fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against a
    0xDD, 0xD8,  // fstp st(0)
    0xD9, 0xE8,  // fld1
    0xD9, 0xE0,  // fchs
    0xD9, 0xEB,  // fldpi
    0xD9, 0xFD,  // fscale               pi/2
    0xDD, 0xD9,  // fstp st(1)
    0x72, 0x02,  // jb done
    0xD9, 0xE0,  // fchs
};

// `L`: atan2(sqrt(1 - a^2), a); for |a| > 1 0 when a > 0, else pi
inline constexpr Byte kValueArccos[] = {
    0xD9, 0xC0,  // fld st(0)
    0xD9, 0xE1,  // fabs
    0xD9, 0xE8,  // fld1
    0xDF, 0xF1,  // fcomip st, st(1)
    0xDD, 0xD8,  // fstp st(0)
    0x72, 0x10,  // jb outside
    0xD9, 0xC0,  // fld st(0)
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xE1,  // fsubrp st(1), st
    0xD9, 0xFA,  // fsqrt
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF3,  // fpatan               atan(root / a)
    0xEB, 0x0E,  // jmp done
    0xD9, 0xEE,  // outside: fldz
    0xDF, 0xF1,  // fcomip st, st(1)
    0xDD, 0xD8,  // fstp st(0)
    0x72, 0x04,  // jb zero
    0xD9, 0xEB,  // fldpi
    0xEB, 0x02,  // jmp done
    0xD9, 0xEE,  // zero: fldz
};

// `M`: atan2(a, 1)
inline constexpr Byte kValueArctan[] = {
    0xD9, 0xE8,  // fld1
    0xD9, 0xF3,  // fpatan
};

// `N`: |a|
inline constexpr Byte kValueAbs[] = {
    0xD9, 0xE1,  // fabs
};

// `O`: cos/sin of (a mod pi), and 0 when that sine is exactly 0
inline constexpr Byte kValueCot[] = {
    0xD9, 0xEB,  // fldpi
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF8,  // fprem
    0xDD, 0xD9,  // fstp st(1)
    0xD9, 0xFB,  // fsincos              cos above sin
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xEE,  // fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against sin
    0x75, 0x08,  // jne divide
    0xDD, 0xD8,  // fstp st(0)
    0xDD, 0xD8,  // fstp st(0)
    0xD9, 0xEE,  // fldz
    0xEB, 0x02,  // jmp done
    0xDE, 0xF9,  // divide: fdivp st(1), st
};

// `P`: ln(a + sqrt(a^2 - 1)), and 0 when a < 1
inline constexpr Byte kValueArccosh[] = {
    0xD9, 0xE8,  // fld1
    0xDF, 0xF1,  // fcomip st, st(1)     1 against a
    0x77, 0x14,  // ja outside
    0xD9, 0xC0,  // fld st(0)
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xE9,  // fsubp st(1), st      a^2 - 1
    0xD9, 0xFA,  // fsqrt
    0xDE, 0xC1,  // faddp st(1), st
    0xD9, 0xED,  // fldln2
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF1,  // fyl2x
    0xEB, 0x04,  // jmp done
    0xDD, 0xD8,  // outside: fstp st(0)
    0xD9, 0xEE,  // fldz
};

// `Q`: ln((1 + a)/(1 - a))/2; for |a| >= 1 cell 5 (230) when a >= 0, else
// cell 0 (-230)
inline constexpr Byte kValueArctanh[] = {
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xE1,        // fabs
    0xD9, 0xE8,        // fld1
    0xDF, 0xF1,        // fcomip st, st(1)  1 against |a|
    0xDD, 0xD8,        // fstp st(0)
    0x76, 0x1C,        // jbe outside
    0xD9, 0xC0,        // fld st(0)
    0xD9, 0xE8,        // fld1
    0xDE, 0xC1,        // faddp st(1), st   1 + a
    0xD9, 0xC9,        // fxch st(1)
    0xD9, 0xE8,        // fld1
    0xDE, 0xE1,        // fsubrp st(1), st  1 - a
    0xDE, 0xF9,        // fdivp st(1), st
    0xD9, 0xED,        // fldln2
    0xD9, 0xC9,        // fxch st(1)
    0xD9, 0xF1,        // fyl2x
    0xD9, 0xE8,        // fld1
    0xD8, 0xC0,        // fadd st, st(0)
    0xDE, 0xF9,        // fdivp st(1), st
    0xEB, 0x0F,        // jmp done
    0xD9, 0xEE,        // outside: fldz
    0xDF, 0xF1,        // fcomip st, st(1)  0 against a
    0xDD, 0xD8,        // fstp st(0)
    0x77, 0x05,        // ja negative
    0xDD, 0x40, 0x28,  // fld qword [rax+0x28]  230
    0xEB, 0x02,        // jmp done
    0xDD, 0x00,        // negative: fld qword [rax]  -230
};

// `R`: sign(a) ln(|a| + sqrt(a^2 + 1)); the sign test is made first and
// acted on at the end
inline constexpr Byte kValueArcsinh[] = {
    0xD9, 0xEE,  // fldz
    0xDF, 0xF1,  // fcomip st, st(1)     0 against a
    0xD9, 0xE1,  // fabs
    0xD9, 0xC0,  // fld st(0)
    0xD8, 0xC8,  // fmul st, st(0)
    0xD9, 0xE8,  // fld1
    0xDE, 0xC1,  // faddp st(1), st
    0xD9, 0xFA,  // fsqrt
    0xDE, 0xC1,  // faddp st(1), st
    0xD9, 0xED,  // fldln2
    0xD9, 0xC9,  // fxch st(1)
    0xD9, 0xF1,  // fyl2x
    0x76, 0x02,  // jbe done
    0xD9, 0xE0,  // fchs
};

}  // namespace vantorel
