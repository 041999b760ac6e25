// Every fuzz target runs generated code, which relies on the program's x87
// control word: the fuzzers and the replay tests load it before the first input.
#include "common/X87ControlWord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vantorel::SetX87ControlWord();
    return 0;
}
