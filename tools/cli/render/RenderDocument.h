#pragma once

#include <string>
#include <vector>

namespace vantorel::cli {

// "render DOCUMENT.vtl OUTPUT [--title TEXT] [--no-input] [--text TEXT]
// [--colour N=#rrggbb]... [--hide N]...": reads the document as Open does,
// draws it as Draw It does, its formulas' colours and visibility as the
// options change them, and writes the page as the export dialog's OK does
// with those settings ("The input" unless --no-input, "This text:" when
// --text is given). Returns
// {"written":<file>,"width":W,"height":H}; throws Error.
std::string RenderDocument(const std::vector<std::string>& words);

}  // namespace vantorel::cli
