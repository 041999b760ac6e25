#pragma once

#include <string>
#include <vector>

namespace vantorel::cli {

// "render DOCUMENT.vtl OUTPUT [--title TEXT] [--no-input] [--text TEXT]
// [--colour N=#rrggbb]... [--hide N]... [--animate NAME=FROM:TO:FRAMES
// [--seconds S]]": reads the document as Open does, draws it as Draw It
// does, its formulas' colours and visibility as the options change them,
// and writes the page as the export dialog's OK does with those settings
// ("The input" unless --no-input, "This text:" when --text is given). With
// --animate, OUTPUT (.gif or .webp) is the animation of that page while the
// parameter moves from FROM to TO over FRAMES frames lasting S seconds in
// all. Returns {"written":<file>,"width":W,"height":H,"errors":[...]}, with
// "frames":N before "errors" for an animation; throws Error.
std::string RenderDocument(const std::vector<std::string>& words);

}  // namespace vantorel::cli
