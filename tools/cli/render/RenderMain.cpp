// The render command's own program, which the command-line tool runs in its
// place, so that only this program loads Qt.
#include <string>
#include <vector>

#include "cli/PrintOutcome.h"
#include "cli/render/RenderDocument.h"
#include "common/X87ControlWord.h"

int main(int argc, char** argv) {
    vantorel::SetX87ControlWord();
    const std::vector<std::string> words(argv + 1, argv + argc);
    return vantorel::cli::PrintOutcome([&] { return vantorel::cli::RenderDocument(words); });
}
