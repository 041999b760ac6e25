/*
 * Evaluates the default formulas through muparser behind the plain function pointers that the
 * benchmarks call. Each table entry is a template instance that fixes a formula index, fetches
 * that formula's parser and passes the point on.
 */
#include "MuparserFormulas.h"

#include <muParser.h>

#include <memory>

namespace vantorel::bench {
namespace {

// muparser knows no implicit multiplication: the same formulas, spelled out.
constexpr std::array<const char*, 4> kMuparserTexts = {
    "(x - 3*y/4 + r*x^2 - 2*x*y + s*y^2)^2 + (p*x^2 - 2*x*y + y^2)^2 - (q*x^2 - y^2 + 3*x*y)^2",
    "x^2 - y^2 - s*x + r*y",
    "r*cos(x+y) - sin(2*t*x)",
    "q*x^3*y - t*x^2*y^2 - u*x*y^2 + v*y^4 + p*x^4",
};

// The parser keeps the addresses of X, Y and Parameters, so an object must stay where it was
// built; Formula therefore holds each on the heap.
struct MuparserFormula {
    mu::Parser Parser;
    double X = 0, Y = 0;
    std::array<double, 7> Parameters = kParameters;

    explicit MuparserFormula(const char* text) {
        Parser.DefineVar("x", &X);
        Parser.DefineVar("y", &Y);
        const char* const names[] = {"p", "q", "r", "s", "t", "u", "v"};
        for (int i = 0; i < 7; ++i) Parser.DefineVar(names[i], &Parameters[i]);
        Parser.SetExpr(text);
        Parser.Eval();  // parses once, so the benchmark times evaluation only
    }

    // The bound variables must be written before Eval, which reads them through their addresses.
    double Evaluate(const double* point) {
        X = point[0];
        Y = point[1];
        return Parser.Eval();
    }
};

// Builds a parser at the first call for its index and reuses it for the rest of the process.
MuparserFormula& Formula(int index) {
    static std::array<std::unique_ptr<MuparserFormula>, 4> formulas;
    if (!formulas[index]) formulas[index] = std::make_unique<MuparserFormula>(kMuparserTexts[index]);
    return *formulas[index];
}

template <int Index>
double Evaluate(const double* point) {
    return Formula(Index).Evaluate(point);
}

}  // namespace

const std::array<Evaluation, 4> kMuparserFormulas = {Evaluate<0>, Evaluate<1>, Evaluate<2>,
                                                     Evaluate<3>};

}  // namespace vantorel::bench
