#include "viewer/ManualGuide.h"

namespace vantorel {
namespace {

// Lines are kept to 52 characters, what the manual's memo shows side by
// side in its fixed-pitch font without scrolling.
constexpr std::string_view kGuide = R"(LIST OF SHORTCUTS

"Drag the mouse" means: move the mouse over the
drawing panel while you hold its left button down.

Ctrl + drag the mouse:     moves the domain.
Shift + drag the mouse:    zooms the domain.
Drag starting near one of the light-grey axes:
                           moves that axis.
Drag a parameter's cursor: changes that parameter.
Move the mouse over the domain:
                           the status bar shows the
                           coordinates of the point
                           and the values of all
                           functions there.


1. INTRODUCTION.

Vantorel2D draws the curves on which functions of
x and y are zero: f(x,y) = 0, for up to four
functions at once, inside a rectangle of the plane.
The functions may hold up to seven parameters. When
you change a parameter, the curves that depend on it
are drawn again at once, so you watch them move in
real time.

Vantorel2D is free software: you may use, copy and
share it freely. It comes without any warranty.


2. INPUT AND OUTPUT

The field under "f(x,y,parameters) =" takes up to
four functions of x and y, separated by ";". They
may use the parameters p, q, r, s, t, u and v.

The fields around "< x <" and "< y <" hold the
lower and the upper bound of each variable: they
give the rectangle that is drawn.

The first four parameter fields, p, q, r and s, are
common to all functions. Each of the other groups,
t, u and v, belongs to one function: the first group
to the first function, and so on. A change there
changes that function only.

Beside each parameter field is its meter. Dragging
the meter's cursor runs the parameter from about -31
to +31, in finer steps near the middle. The field
itself takes any value: type it and press Enter.

"Draw It" draws the curves of every valid function,
each in a colour of its own, the colour of the guide
lines of that function's meters, and two light-grey
axes. Each axis stands at 0 when 0 lies inside its
interval, and otherwise at the middle of it.

The status bar at the bottom shows messages and, as
the mouse moves over the panel, its position and the
values of all functions there.


3. INPUT OF FORMULAS

Letter case does not matter: SIN(X) is sin(x).

Many functions can be written in several ways; the
list is below.

The multiplication sign can usually be left out, and
even the space between factors: 2x, 3(x+1), x y, xy
and (x+1)(y-1) are all products.

pi is known: 2pi, pi/2.

The argument of a function needs its parentheses:
sin(x), not sin x. Square and curly brackets may be
used as parentheses too.

Numbers use "." as decimal separator and need at
least one digit before it: 0.5, not .5. There is no
exponent notation (write 3*10^5, not 3e5) and there
are no thousands separators.

The operators are +, -, *, / and the power, written
a^b or a**b. A sign right after an operator needs
brackets: x^(-2), 2*(-3).

Functions, with their other spellings:

  sqr      square: sqr(x) = x*x
  sqrt     square root
  sin      sine                 also sen
  cos      cosine
  tan      tangent              also tg
  cot      cotangent            also cotan, cotg
  arcsin   arcsine              also asin, arcsen,
                                asen
  arccos   arccosine            also acos, arcos
  arctan   arctangent           also atan, arctg
  exp      exponential
  ln       natural logarithm    also log
  sinh     hyperbolic sine      also sh
  cosh     hyperbolic cosine    also ch
  tanh     hyperbolic tangent   also th
  arcsinh  inverse of sinh      also asinh, argsh,
                                argsinh
  arccosh  inverse of cosh      also acosh, argch,
                                argcosh
  arctanh  inverse of tanh      also atanh, argth,
                                argtanh
  abs      absolute value

Where a function is not defined, as for a division
by zero or the square root of a negative number, a
fixed value takes its place, so such points never
stop the drawing.


4. OTHER INPUT

The domain fields and the parameter fields take any
formula of the same syntax that has no variables and
no parameters, for example cos(pi/sqrt(5)).

Ctrl + drag moves the domain. Shift + drag zooms it:
moving the mouse horizontally zooms x, vertically
zooms y, and diagonally zooms both. Take care: very
large function values can slow the program down or
cause overflow and rounding errors.

The two light-grey axes can be moved by dragging
them.


5. THANKS

Thanks to everyone who tried Vantorel2D and told us
what puzzled them: the program is better for it.

Vantorel2D is written and kept by the Vantorel2D
developers.
)";

}  // namespace

std::string_view ManualGuide() { return kGuide; }

}  // namespace vantorel
