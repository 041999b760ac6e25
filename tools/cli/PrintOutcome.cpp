#include "cli/PrintOutcome.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "cli/Json.h"

namespace vantorel::cli {
namespace {

std::string ErrorLine(const std::string& message) { return "{\"error\":" + JsonString(message) + "}\n"; }

// False with errno when the line, or a part of it, was not written.
bool Write(std::FILE* to, const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), to) == line.size() && std::fflush(to) == 0;
}

}  // namespace

int PrintOutcome(const std::function<std::string()>& command) {
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        Write(stderr, ErrorLine("Standard output is closed: there is nowhere to write the result"));
        return 1;
    }
    std::string line;
    int status = 0;
    try {
        line = command() + "\n";
    } catch (const std::exception& e) {
        line = ErrorLine(e.what());
        status = 1;
    }
    if (!Write(stdout, line)) {
        Write(stderr, ErrorLine(std::string("Cannot write the result to standard output: ") + std::strerror(errno)));
        return 1;
    }
    return status;
}

}  // namespace vantorel::cli
