#include "viewer/ManualGuide.h"

namespace vantorel {
namespace {

// Lines are kept to 52 characters, what the manual's memo shows side by
// side in its fixed-pitch font without scrolling.
constexpr std::string_view kGuide = R"(LIST OF SHORTCUTS

"Drag the mouse" means: move the mouse over the
drawing panel while you hold its left button down.

Drag the mouse:            moves the domain with
                           the mouse, also beside
                           an axis.
Ctrl + drag the mouse:     moves the domain.
Shift + drag the mouse:    zooms the domain.
Drag with the right button, or Ctrl + Shift + drag:
                           spans a rectangle that
                           becomes the view.
Drag an axis by its grip (12 pixels from either
end, where the pointer shows a double arrow):
                           moves that axis.
Turn the mouse wheel:      zooms about the point
                           under the mouse, in when
                           turned away from you.
Shift + wheel, or a sideways wheel:
                           moves the view sideways.
Drag a parameter's cursor: changes that parameter;
                           past either end of the
                           meter it is at that end.
Right-click a meter:       sets or removes the range
                           its cursor runs over.
Click a meter's play button:
                           plays that parameter, or
                           stops it.
Move the mouse over the domain:
                           the status bar shows the
                           coordinates of the point
                           and the values of all
                           functions there, also
                           after a key moves the
                           view under the mouse.

Keys:

Enter in a domain or parameter field:
                           takes the value and draws
                           again ("Draw It").
Enter in the formula field:
                           starts a new line, which
                           is a new function.
Ctrl+Enter                 draws ("Draw It"), from
                           any field.
Ctrl+N                     starts a new document.
Ctrl+O                     opens a document.
Ctrl+S                     saves the document.
Ctrl+Shift+S               saves it as a new file.
Ctrl+Q                     ends the program (File >
                           Exit).
Ctrl+X, Ctrl+C, Ctrl+V     cut, copy and paste in
                           the field you type in.
Ctrl+Z                     undoes typing not yet
                           taken in the field you
                           type in; else the last
                           change of the drawing
                           (Edit > Undo).
Ctrl+Shift+Z, Ctrl+Y       redo likewise (Edit >
                           Redo).
Tab, Shift+Tab             go to the next or the
                           previous field; each
                           parameter's meter comes
                           after its field.
Left, Right (Down, Up)     on a meter that Tab has
                           reached: move its cursor
                           one step down or up, as
                           a drag does.
PageDown, PageUp           on a meter: a tenth of
                           its range down or up.
Home, End                  on a meter: its minimum
                           or its maximum.
Ctrl+Space                 in a parameter's field or
                           on its meter: plays the
                           parameter, or stops it
                           (View > Animation).
Alt+F, Alt+E, Alt+V        open the File, Edit and
                           View menus; in an open
                           menu, the underlined
                           letter chooses an item.
F1                         shows this manual.
Esc                        closes the manual, as its
                           Close button does.
Ctrl+1, Ctrl+2, Ctrl+3, Ctrl+4
                           show or hide the first,
                           second, third or fourth
                           function (View > Show
                           Formula 1 ... 4).
Home, outside the fields and meters:
                           View > Reset View, back
                           to the domain and axes of
                           the last Draw It or Open.
After a click on the drawing panel:
Arrow keys                 move the view a tenth of
                           its size that way.
+ (or =), -                zoom in or out about the
                           middle of the panel.


1. INTRODUCTION.

Vantorel2D draws the curves on which functions of
x and y are zero: f(x,y) = 0, for up to four
functions at once, inside a rectangle of the plane.
The functions may hold up to seven parameters. When
you change a parameter, the curves that depend on it
are drawn again at once, so you watch them move in
real time.

Vantorel2D is free software under the MIT licence:
you may use, copy and share it freely. It comes
without any warranty. Help > About tells its
version and licence.

File > Manual... or Help > Manual (F1) shows this
manual beside the window.


2. INPUT AND OUTPUT

The field under "f(x,y,parameters) =" takes up to
four functions of x and y, separated by ";" or each
on a line of its own. They may use the parameters
p, q, r, s, t, u and v. A line that ends in an
operator (+ - * / ^) or an open bracket goes on on
the next line. An equation is taken too:
x^2+y^2=1 draws the circle x^2+y^2-(1) = 0, and
y=sin(x) the curve y-(sin(x)) = 0. A fifth function
and those after it are left out, and the status bar
names them. Numbers may have an exponent: 1.5e-6 is
0.0000015 and 2.5E3 is 2500.

Function k is always the k-th piece of the text,
with the colour and the parameters t, u, v of the
k-th group, whether or not the pieces before it are
good.
A piece that cannot be read draws nothing: it is
underlined in red in the field, its message shows as
the tooltip over it and in the status bar while the
cursor is in it, and the status bar names every such
piece (its tooltip holds all of a long message).

After the first "Draw It", a pause in the typing
draws the text by itself: the pieces that can be
read are drawn, only those that changed are traced
again, and a piece that cannot be read keeps its
last curve, greyed, until it can. View > Draw While
Typing turns this off (the choice is remembered);
"Draw It" always draws the whole text anew. Where a
function is not defined (log(x) at x = 0) the status
bar reads "undefined" for it.

Until the first drawing the empty panel says how
to begin: type the functions, then press "Draw It".

The fields around "< x <" and "< y <" hold the
lower and the upper bound of each variable: they
give the rectangle that is drawn.

The first four parameter fields, p, q, r and s, are
common to all functions. Each of the other groups,
t, u and v, belongs to one function: the first group
to the first function, and so on. A change there
changes that function only.

Beside each parameter field is its meter: a guide
line, dark grey for p, q, r and s and in the colour
of its function for the others, and a grey cursor.
Dragging the meter's cursor runs the parameter from
about -31 to +31, in finer steps near the middle.
The field itself takes any value: type it and press
Enter.

A right click on a meter sets its range: a minimum,
a maximum and, if you like, a step, each typed as
in the fields (0, 2pi, pi/8). The meter then runs
evenly from the minimum to the maximum, on the
steps if there is one, which tick the guide line;
the maximum is the last stop, also when the step
does not divide the range. The meter's tooltip
names its range. A range that cannot be taken is
told in a message naming the field at fault, and
the dialog opens again on what you typed.
"No Range" gives the meter its own scale back. The
ranges are saved in the document, and Edit > Undo
takes a change of one back.

The button right of each meter plays its parameter:
the value runs through its range (0 to 2pi without
one), and the curves that use it move with it;
Ctrl+Space in the parameter's field does the same.
Several parameters may play at once. View >
Animation sets whether a value starts again from
the minimum (Loop) or turns back at each end (Back
and Forth), and how long one sweep of the range
takes, from 1 to 60 seconds; the choice is kept for
the next run. A playing parameter changes nothing
in the document; the button stops it where it is,
a change that Edit > Undo takes back. A drag of its
meter, a typed value or Undo stops it too. A
formula that takes long to draw skips frames and
never holds the window up.

"Draw It" draws the curves of every valid function,
each in a colour of its own, the colour of the guide
lines of that function's meters, and two light-grey
axes. Each axis stands at 0 when 0 lies inside its
interval, and otherwise at the middle of it.
Horizontal and vertical lines, such as x=0.5, are
drawn on whole pixels, one pixel wide at full
colour.

Beside the heading of each function's parameters
are a check box and a colour button. Without the
check the function is hidden: it is neither drawn
nor traced, on the panel or on a saved page, while
its meters still move its values; View > Show
Formula 1 ... 4 (Ctrl+1 ... Ctrl+4) do the same.
The button opens a colour chooser: the colour
chosen is the function's on the panel, on its
meters and on a saved page. Both are saved in the
document and undone by Edit > Undo like any change.

View > "Axis Numbers and Grid" lays a light grid
under the curves and writes the values of its lines
beside the axes, or along the panel's left and
bottom edges where an axis is out of view. Each
number stands just beside its line, right of it on
the x axis and above it on the y axis, and no grid
line runs through a number. Deep in a zoom, where
long numbers would crowd, the lines step further
apart and fewer numbers are written. It is on at
first, and the choice is kept for the next run.
The window that saves the curves offers the same
choice for the page.

The status bar at the bottom shows messages and, as
the mouse moves over the panel, its position and the
values of all functions there, each named:
x = 0.500  y = -1.250  f1 = 0.8125000000000. The
coordinates keep as many digits as tell one pixel
from the next at the present zoom, and no more.
When the arrow keys, + and -, the wheel or Reset
View move the view, the status bar shows what is
then under the mouse. A function that
cannot be read is named there with the reason, for
example: Formula 2 (foo(x)-y): You mispelled a
function or variable. The other functions are still
drawn.

Curves that take long to draw never hold the window
up: it keeps the last picture and answers you as
usual, and every tenth of a second it shows the
curves found so far. After a moment the pointer
shows that the program is busy and the status bar
says "Tracing the curves..."; both go when the new
picture is complete. A change made meanwhile (a
parameter, the domain, Draw It) stops that drawing
and starts the one it needs.

View > Interface Size makes the window, its panel
and its letters 100, 125, 150 or 200 % as large as
usual, for large screens. The choice is kept and
takes effect the next time the program starts.


3. INPUT OF FORMULAS

Letter case does not matter: SIN(X) is sin(x).

Many functions can be written in several ways; the
list is below.

The multiplication sign can usually be left out, and
even the space between factors: 2x, 3(x+1), x y, xy
and (x+1)(y-1) are all products.

pi is known, and e is Euler's number 2.71828...:
2pi, pi/2, e^x, 2e, ex (that is e*x).
The signs √, π and ² may be typed as such:
√(x+1), √x and √2 are roots, 2π is 2pi,
and x² is x^2. A tab is a blank, as a space is:
2<tab>3 is 2*3.

The argument of a function needs its parentheses:
sin(x), not sin x. Square and curly brackets may be
used as parentheses too.

Numbers use "." as decimal separator and need at
least one digit before it: 0.5, not .5. There are
no thousands separators. A number may have an
exponent: 1.5e-6, 2.5E3. An e between a number and
digits is always the exponent (2e3 is 2000); any
other e is Euler's number: 2e-x is 2*e - x.

The operators are +, -, *, / and the power, written
a^b or a**b. A minus right after ^ negates the one
operand that follows: x^-2 is x^(-2), x^-(y+1) is
x^(-(y+1)), and 2^-x*3 is (2^(-x))*3. After any
other operator a sign needs brackets: 2*(-3).

A power of a negative number is defined where the
exponent is whole, (-2)^3 = -8, and where it is
written as a fraction of whole numbers whose
denominator, in lowest terms, is odd: that is the
real root, (-8)^(1/3) = -2, (-8)^(2/3) = 4, and
x^(2/3)+y^(2/3) = 1 is the whole astroid. Other
powers of negative numbers, as (-4)^(1/2) or
(-8)^0.3, are not defined.

Bars are the absolute value: |x| is abs(x). They
nest as brackets do: ||x|-1|, |x|*|y|, |x-|y||. A
bar that has no partner is reported.

A formula may be an inequality, which shades the
region where it holds in a light tint of the
formula's colour: x^2+y^2 < 1 is the unit disc, and
<=, >=, ≤ and ≥ are written as such. Two
inequalities that point the same way make a band:
1 < x^2+y^2 < 4 is a ring. The boundary is drawn
solid where it belongs to the region (<=, >=) and
dashed where it does not (<, >). Nothing is shaded
where the formula is not defined: sqrt(x) > y
shades nothing left of the y axis. Where regions
overlap, their tints mix.

min and max take two or more arguments, separated
by commas: max(|x|, |y|) - 1 is a square,
min(x, y, 1) the least of three. Inside their
brackets a comma separates arguments, so write
decimals there with a point: min(x, 0.5).

Functions, with their other spellings:

  sqr      square: sqr(x) = x*x
  sqrt     square root
  cbrt     cube root, real for every number:
           cbrt(-8) = -2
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
  min      least argument       min(x, y, ...)
  max      greatest argument    max(x, y, ...)

Where a function is not defined, as for a division
by zero or the square root of a negative number, a
fixed value takes its place, so such points never
stop the drawing.


4. OTHER INPUT

The domain fields and the parameter fields take any
formula of the same syntax that has no variables and
no parameters, for example cos(pi/sqrt(5)). Press
Enter or leave the field to use the value. A value
that cannot be used (not a formula of that kind, not
defined, as 1/0, sqrt(-1) or ln(0), not a finite
number, or a lower bound not below the upper one)
beeps, the status bar says why, and the field shows
its text in red until you type a good value: the
drawing keeps the last good one, and Enter draws
nothing, so the message stays. Enter in a field you
did not type in changes nothing.

When the view moves, the domain fields show every
digit of the new bounds, so that Save and Draw It
keep the view exactly.

A drag on the panel moves the domain with the
mouse, as does Ctrl + drag. Shift + drag zooms it:
moving the mouse horizontally zooms x, vertically
zooms y, and diagonally zooms both. The mouse wheel
zooms about the point under the mouse, which stays
under it: a notch makes the view about 1.2 times
smaller or larger, and a touchpad zooms smoothly.
Shift + wheel, or a sideways wheel, moves the view
sideways. After a click on the panel, the arrow
keys move the view by a tenth of its size, and +
and - zoom about its middle. View > Reset View
(Home) goes back to the domain of the last Draw It
or Open, and puts moved axes back where that Draw
It placed them. A drag with the right button, or
Ctrl + Shift + drag, spans a rectangle, and the
view becomes that rectangle when the button comes
up; one narrower or lower than 4 pixels is a click.
View > Zoom to Fit shows the curves of the shown
formulas with a twentieth of margin on each side;
View > Standard View shows -10 < x < 10, -10 < y <
10. View > Equal Scales (1:1) locks the axes'
scales: the view widens its narrower range about
its middle at once, and keeps as much of x as of y
per pixel through every drag, wheel, key, rectangle,
Fit, Reset View and Draw It; Shift + drag then
zooms both ranges alike, and a typed bound gives
the other axis the range of its own. The lock is
kept in the document.
While a drag's pictures take longer to trace than
the mouse moves, the panel shows the last complete
picture and the newest follows once it is traced;
what a trace has traced so far shows during a drag
only when the trace runs longer than 300 ms.
A step that would leave a domain
too small or too large to draw is not taken, nor
one so small for its distance from 0 that its
pixels are finer than the numbers there. A curve
looks the same on any domain that shows the same
shape, and whatever constant its formula is
multiplied by.

The two light-grey axes can be moved by their
grips: a drag that starts within 3 pixels of an
axis and within 12 pixels of the panel's edge at
either end of it moves that axis, not the domain;
there the pointer shows a double arrow. Any other
drag moves the domain, however near an axis it
starts. An axis dragged off 0 leaves a dotted line
where 0 lies.

Edit > Undo (Ctrl+Z) takes back the last change of
the drawing, and Edit > Redo (Ctrl+Shift+Z or
Ctrl+Y) makes it again. One change is one whole
drag (of the domain, an axis or a parameter's
cursor, from press to release), one turn of the
wheel of quick notches, one arrow or zoom key, one
Reset View, Zoom to Fit, Standard View or zoom
rectangle, one lock of the scales, one typed bound
or value, or one Draw It with its formulas and
domain. Each stop of a playing parameter is one
change, back to the value its play started from;
the frames of a play are none.
Undo and Redo draw again and count as a change of
the document, unless they come back to it as it
was last saved. There is one history, whatever has
the keyboard: in a field whose text differs from
what the drawing last took or drew, the keys (and
the Edit menu) first undo the typing there, then
the drawing's changes; Redo redoes the typing when
the drawing has nothing to redo.
Opening a document starts a new history.


5. DOCUMENTS

A document (a file ending in .vtl) keeps your input,
not the picture: the formula field, the four domain
fields and the sixteen parameter fields, each as you
typed it. A value you did not type (set by a meter,
a play, Undo or the start) is kept to its last
digit, though its field shows seven characters, so
the curves open as they were saved. It is a small
text file of 24 lines; once
a colour, a hidden function or a range is chosen,
four lines for the functions' looks and a line for
each range follow.

File > Open... reads a document and draws it. The
whole document is read first: one that cannot be
opened changes nothing, and the status bar says
why. A document of another version is not opened.
A field that holds no value opens as it was saved,
in red, and the status bar names it, for example
  line 5 (x minimum): You mispelled a function ...
A parameter in red is 0, and with a domain field in
red nothing is drawn, until you type a good value.
Before a field that would not read back is saved,
you are asked.
File > Save writes the document to its own file:
the file it was opened from or last saved as, and
the status bar says so ("Saved curves.vtl"). A
document that has no file yet, changed or not, is
saved as with Save As. A save that fails says why
in a message box, and the document keeps its
changes.
The window's title shows the document's name, with
a * after it while it has changes not yet saved.
File > Save As... asks for a name; ".vtl" is added
when the name has no extension. Before a file that
exists is replaced, you are asked.

Every change you make counts: typing in any field,
dragging a parameter's cursor, moving or zooming the
domain. Before Open and before the program ends, you
are asked whether to save the changes: "Yes" saves
them (to the document's own file, or under a name
you choose), "No" drops them, "Cancel" goes back.
Nothing is asked when nothing changed. Saving never
depends on the drawing: a document is saved also
when its functions cannot be drawn.

A save writes a new file beside the old one and then
puts it in its place, so the old file stays whole
if the save fails. Only plain files are written:
not folders, pipes or devices. A link stays a link:
the file it points to is replaced.

File > Open Recent lists the last eight documents
opened or saved, newest first: choosing one opens
it, after the same question as Open. A document
that no longer exists is taken off the list, and a
message says so. A .vtl file dropped on the window
opens the same way.

A document named on the command line is opened at
start, as Open opens it:
  vantorel2d curves.vtl
One that does not exist or cannot be opened is
told of in the status bar.

File > New (Ctrl+N) starts again as the program
starts: its own functions, new parameter values and
an empty panel, without a name. It asks first
whether to save the changes.

Open, Save As and the saving of pictures and
animations start in the folder last used, also
after the program was closed.

While an animation is being saved, ending the
program asks first whether to give it up.


6. SAVING THE CURVES AS AN IMAGE

File > Save Curves as PNG, SVG or PDF... opens a
small window over the main one: Enter in it is OK,
Esc closes it.
Type a title if you want one, and choose what the
page shows under the curves: "The input" (the
functions with their colours, the parameter values
they use, and the domain) and "This text:", a line
of your own. OK asks for a file name and offers
three types: a PNG image, an SVG drawing or a PDF
document. The name's extension chooses what is
written; a name without one takes the extension of
the type chosen. The page is 1012 pixels wide, with
the curves, drawn again at a larger scale, in a
framed square. A bound that a drag, the wheel or
a key wrote is printed with the digits that tell
the view from one a pixel beside it; a bound you
typed, as typed. A long formula is wrapped between
its terms, not inside a function's brackets, unless
that would leave its line less than half full.
Cancel, or closing the window, gives the image up.
A page higher than 20000 pixels is refused with a
message: shorten its title or texts.

Edit > Copy Picture puts the picture of the panel
on the clipboard, as sharp as your screen shows it,
to paste into other programs.

File > Save Animation... saves a parameter's motion
as an animated GIF or WebP image: choose the
parameter (the one playing, if one is), the values
it moves from and to (its range, or 0 to 2pi, which
follow the parameter chosen), the number of frames,
the seconds the motion lasts, and whether each frame
is the page above or the panel's picture. A value
that cannot be read is told, naming its field, and
the dialog opens again on what you typed. OK asks
for a file name; its extension,
.gif or .webp, chooses the type. The animation
loops, and the document stays as it was.


7. THANKS

Thanks to everyone who tried Vantorel2D and told us
what puzzled them: the program is better for it.

Vantorel2D is written and kept by the Vantorel2D
developers.
)";

}  // namespace

// The view points into the literal, which lives as long as the program, so the caller may keep it
// and has nothing to free; no copy is made here. The text begins with the heading "LIST OF
// SHORTCUTS", with no empty line before it, because the literal opens on that same line, and it
// ends with a line break after the last sentence. A caller that needs a std::string builds one
// from the view, as the manual window does for its memo.
std::string_view ManualGuide() { return kGuide; }

}  // namespace vantorel
