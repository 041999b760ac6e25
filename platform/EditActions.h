#pragma once

namespace vantorel {

// The standard edit actions, on whichever edit or memo has the keyboard
// focus; with the focus elsewhere they do nothing.
void CutFocused();
void CopyFocused();
void PasteFocused();

}  // namespace vantorel
