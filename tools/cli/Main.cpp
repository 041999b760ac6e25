#include <cstdio>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/PrintOutcome.h"
#include "common/Error.h"
#include "common/X87ControlWord.h"

namespace {

using namespace vantorel::cli;

constexpr CommandInfo kCommands[] = {
    {"postfix", "postfix FORMULA [--vars xy] [--params pqrstuv]", PostfixCommand},
    {"const", "const TEXT", ConstCommand},
    {"eval", "eval FORMULA X Y [--params p,q,r,s,t,u,v | --params p=2,t=3]", EvalCommand},
    {"code", "code FORMULA [--kind value|first|second]", CodeCommand},
    {"trace",
     "trace FORMULAS [--domain xmin,xmax,ymin,ymax] [--params p,q,r,s,t1,u1,v1,...,t4,u4,v4 | --params p=2,t1=3]"
     " [--threads N]",
     TraceCommand},
    {"render",
     "render DOCUMENT.vtl OUTPUT [--title TEXT] [--no-input] [--text TEXT] [--transparent] [--axis-numbers]"
     " [--colour N=#rrggbb]... [--hide N]... [--animate NAME=FROM:TO:FRAMES [--seconds S]]",
     RenderCommand},
};

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "usage: vantorel2d-cli COMMAND ARGUMENTS...\ncommands:\n");
    for (const CommandInfo& command : kCommands) std::fprintf(to, "  %s\n", command.Usage);
}

}  // namespace

int main(int argc, char** argv) {
    vantorel::SetX87ControlWord();
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    if (name == "--version") {
        std::printf("vantorel2d-cli %s\n", VANTOREL_VERSION);
        return 0;
    }
    const std::vector<std::string> words(argv + 2, argv + argc);
    for (const CommandInfo& command : kCommands)
        if (name == command.Name) return PrintOutcome([&] { return command.Run(words); });
    return PrintOutcome([&]() -> std::string { throw vantorel::Error("Unknown command " + name); });
}
