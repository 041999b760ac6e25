#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantorel::cli {

// A subcommand's arguments: positional words and "--name value" options.
struct Arguments {
    std::vector<std::string> Positional;
    std::map<std::string, std::string> Options;

    // Options not in `known` and a wrong number of positional words fail.
    static Arguments Read(const std::vector<std::string>& words,
                          const std::vector<std::string>& known, std::size_t positionalCount);

    std::string Option(const std::string& name, const std::string& fallback) const;
};

}  // namespace vantorel::cli
