#include "jit/X87ControlWord.h"
#include "viewer/ProgramBody.h"

int main(int argc, char** argv) {
    // Before anything runs generated code: every exception masked, full mantissa.
    vantorel::SetX87ControlWord();
    return vantorel::RunVantorel2D(argc, argv);
}
