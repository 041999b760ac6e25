/*
 * Writes the default formulas as C++ functions in two tables, one computing in long double and one
 * in double. Templates serve the three polynomials, while the formula with sine and cosine has a
 * function per table, since x87 instructions replace the library calls. Table order must follow
 * kDefaultFormulas, because one index selects both.
 */
#include "HandWritten.h"

#include <cmath>

namespace vantorel::bench {
namespace {

// fsin replaces the top of the x87 stack, so input and output share that register. It needs an
// argument below 2^63 in magnitude; on the grid 2 * T * x stays under 3.6.
long double X87Sin(long double a) {
    long double result;
    asm("fsin" : "=t"(result) : "0"(a));
    return result;
}

long double X87Cos(long double a) {
    long double result;
    asm("fcos" : "=t"(result) : "0"(a));
    return result;
}

template <class Real>
double First(const double* point) {
    const Real x = point[0], y = point[1];
    const Real a = x - 3 * y / 4 + R * x * x - 2 * x * y + S * y * y;
    const Real b = P * x * x - 2 * x * y + y * y;
    const Real c = Q * x * x - y * y + 3 * x * y;
    return static_cast<double>(a * a + b * b - c * c);
}

// At (1, 1) this gives 1 - 1 - 0.2 + 0.5 = 0.3. S and R are doubles, widened when Real is long
// double.
template <class Real>
double Second(const double* point) {
    const Real x = point[0], y = point[1];
    return static_cast<double>(x * x - y * y - S * x + R * y);
}

double ThirdLongDouble(const double* point) {
    const long double x = point[0], y = point[1];
    return static_cast<double>(R * X87Cos(x + y) - X87Sin(2 * T * x));
}

double ThirdDouble(const double* point) {
    const double x = point[0], y = point[1];
    return R * std::cos(x + y) - std::sin(2 * T * x);
}

template <class Real>
double Fourth(const double* point) {
    const Real x = point[0], y = point[1];
    return static_cast<double>(Q * x * x * x * y - T * x * x * y * y - U * x * y * y +
                               V * y * y * y * y + P * x * x * x * x);
}

}  // namespace

const std::array<Evaluation, 4> kLongDoubleFormulas = {
    First<long double>, Second<long double>, ThirdLongDouble, Fourth<long double>};
const std::array<Evaluation, 4> kDoubleFormulas = {First<double>, Second<double>, ThirdDouble,
                                                   Fourth<double>};

}  // namespace vantorel::bench
