#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/Commands.h"
#include "common/Error.h"

namespace vantorel::cli {
namespace {

constexpr const char* kRenderProgram = "vantorel2d-cli-render";

// The render program is looked for in this tool's own folder, where the
// build puts it, then where the install puts it (VANTOREL_RENDER_FROM_BIN,
// relative to the tool's folder): both are found from the tool's own file,
// never from PATH, so that another program of that name is never run.
std::filesystem::path RenderProgram() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = folder / kRenderProgram;
    const std::filesystem::path installed = (folder / VANTOREL_RENDER_FROM_BIN / kRenderProgram).lexically_normal();
    for (const std::filesystem::path& program : {beside, installed})
        if (access(program.c_str(), X_OK) == 0) return program;
    throw Error("Cannot find the render program: there is no " + beside.string() + " and no " + installed.string());
}

}  // namespace

// Drawing a page needs Qt, whose libraries take longer to load than any
// other command takes to run: the render program does it in this process's
// place, with the same arguments, output and exit status.
std::string RenderCommand(const std::vector<std::string>& words) {
    const std::string program = RenderProgram().string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    throw Error("Cannot start " + program + ": " + std::strerror(errno));
}

}  // namespace vantorel::cli
