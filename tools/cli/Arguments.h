#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantorel::cli {

// A subcommand's arguments: positional words, "--name value" options and
// "--name" flags.
struct Arguments {
    std::vector<std::string> Positional;
    std::map<std::string, std::string> Options;
    std::set<std::string> Flags;

    // Names in neither `known` nor `flags` and a wrong number of positional
    // words fail.
    static Arguments Read(const std::vector<std::string>& words,
                          const std::vector<std::string>& known, std::size_t positionalCount,
                          const std::vector<std::string>& flags = {});

    std::string Option(const std::string& name, const std::string& fallback) const;
    bool Flag(const std::string& name) const { return Flags.count(name) != 0; }
};

}  // namespace vantorel::cli
