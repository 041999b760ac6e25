#pragma once

namespace vantorel {

// The fields of a small document, one a line: a circle x^2+y^2 = t (t of
// the first formula is 1) and the line y = p x (p is 0.5) through its centre.
inline constexpr const char* kSmallDocumentFields =
    "x^2+y^2-t; y-p x\n"
    "-2\n2\n-2\n2\n"
    "0.5\n0\n0\n0\n"
    "1\n0\n0\n"
    "0\n0\n0\n"
    "0\n0\n0\n"
    "0\n0\n0\n";

}  // namespace vantorel
