#include <cstdio>
#include <string_view>

#include "common/X87ControlWord.h"
#include "viewer/ProgramBody.h"

namespace {

constexpr const char* kUsage =
    "usage: vantorel2d [DOCUMENT.vtl]\n"
    "Draws plane curves f(x,y) = 0 in a window, opening DOCUMENT.vtl when it is named.\n"
    "  --help     prints this and stops\n"
    "  --version  prints the program's name and version and stops\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before the application starts, so that they need no display.
    if (argc >= 2 && std::string_view(argv[1]) == "--version") {
        std::printf("vantorel2d %s\n", VANTOREL_VERSION);
        return 0;
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Before anything runs generated code: every exception masked, full mantissa.
    vantorel::SetX87ControlWord();
    return vantorel::RunVantorel2D(argc, argv);
}
