#pragma once

#include <cstdint>
#include <vector>

#include "common/Points.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "formula/PostfixReader.h"

namespace vantorel {

// Whether a compiled formula is defined at a point. The generated code
// returns fallback values outside a function's domain (sqrt of a negative
// number is 0, arcsin beyond 1 is pi/2, ...) so that it never traps; their
// zeros are no curve. This walks the formula's postfix code once more in
// double precision and checks every argument against its function's domain.
class TFormulaDefinedness {
public:
    // Takes the formula of `evaluator`, whose constant table (numbers and
    // current parameter values) is read at every check and must outlive it.
    // Throws Error for a postfix code that is not well formed; without
    // postfix code every point counts as defined.
    void Load(const TEvaluatorBytes_64& evaluator);

    // The same for a postfix code whose constants are in `cells`.
    void Load(ByteSpan postfix, const double* cells);

    // False where a square root, logarithm, inverse trigonometric or
    // hyperbolic function gets an argument outside its domain, a division
    // or cotangent meets an exact zero, or a power has a negative base and a
    // non-integer exponent (but for an odd power, whose exponent the parser
    // found a fraction of odd denominator) or a zero base and an exponent
    // not above zero;
    // and where the generated code puts a guard's value in place of the
    // function's: a trigonometric argument of 2^63 or more, an exponential
    // (of exp, sinh, cosh or a power) that saturates.
    bool IsDefinedAt(const DomainPoint& point) const;

    // Whether the formula can change sign without a zero, through a pole: it
    // divides by an expression, takes a tangent or a cotangent, or a power
    // that is no whole power of few factors. A division by a number or a
    // parameter cannot, nor can a logarithm.
    bool HasPoles() const { return Poles; }

private:
    // Whether `token` is a number or a parameter, the same at every point.
    static bool ConstantOperand(const PostfixToken& token);
    // Whether `token` is a constant other than 0.
    bool NonZeroNumber(const PostfixToken& token) const;

    std::vector<PostfixToken> Tokens;
    // Some function or division of the formula can meet an argument outside
    // its domain.
    bool Partial = false;
    bool Poles = false;
    const double* Cells = nullptr;
    mutable std::vector<double> Stack;
};

}  // namespace vantorel
