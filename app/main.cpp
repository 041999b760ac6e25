#include <cstdio>
#include <string_view>

#include "jit/X87ControlWord.h"
#include "viewer/ProgramBody.h"

int main(int argc, char** argv) {
    // Answered before the application starts, so that it needs no display.
    if (argc >= 2 && std::string_view(argv[1]) == "--version") {
        std::printf("vantorel2d %s\n", VANTOREL_VERSION);
        return 0;
    }
    // Before anything runs generated code: every exception masked, full mantissa.
    vantorel::SetX87ControlWord();
    return vantorel::RunVantorel2D(argc, argv);
}
