// The render command's own program, which the command-line tool runs in its
// place, so that only this program loads Qt.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/Json.h"
#include "cli/render/RenderDocument.h"
#include "jit/X87ControlWord.h"

int main(int argc, char** argv) {
    vantorel::SetX87ControlWord();
    try {
        const std::string line = vantorel::cli::RenderDocument(std::vector<std::string>(argv + 1, argv + argc));
        std::printf("%s\n", line.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::printf("{\"error\":%s}\n", vantorel::cli::JsonString(e.what()).c_str());
        return 1;
    }
}
