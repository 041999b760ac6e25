#pragma once

#include <string>
#include <vector>

namespace vantorel::cli {

// Each subcommand turns its argument words into one line of JSON, or throws
// Error, which the tool prints as {"error":...} with exit status 1.
using Command = std::string (*)(const std::vector<std::string>& words);

struct CommandInfo {
    const char* Name;
    const char* Usage;
    Command Run;
};

std::string PostfixCommand(const std::vector<std::string>& words);
std::string ConstCommand(const std::vector<std::string>& words);
std::string EvalCommand(const std::vector<std::string>& words);
std::string CodeCommand(const std::vector<std::string>& words);
std::string TraceCommand(const std::vector<std::string>& words);
std::string RenderCommand(const std::vector<std::string>& words);

}  // namespace vantorel::cli
