#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/Commands.h"
#include "common/Error.h"

namespace vantorel::cli {
namespace {

// Installed and built beside this tool.
constexpr const char* kRenderProgram = "vantorel2d-cli-render";

}  // namespace

// Drawing a page needs Qt, whose libraries take longer to load than any
// other command takes to run: the render program does it in this process's
// place, with the same arguments, output and exit status.
std::string RenderCommand(const std::vector<std::string>& words) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / kRenderProgram).string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    throw Error("Cannot start " + program + ": " + std::strerror(errno));
}

}  // namespace vantorel::cli
