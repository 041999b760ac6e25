#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantorel::cli {

// A subcommand's arguments: positional words, "--name value" options,
// "--name" flags and "--name value" options that may be given again.
struct Arguments {
    std::vector<std::string> Positional;
    std::map<std::string, std::string> Options;
    std::set<std::string> Flags;
    // Each repeatable option's values in the order given.
    std::map<std::string, std::vector<std::string>> Repeated;

    // Names in none of `known`, `flags` and `repeatable` and a wrong number
    // of positional words fail; of an option in `known` given twice, the
    // last value counts.
    static Arguments Read(const std::vector<std::string>& words,
                          const std::vector<std::string>& known, std::size_t positionalCount,
                          const std::vector<std::string>& flags = {},
                          const std::vector<std::string>& repeatable = {});

    std::string Option(const std::string& name, const std::string& fallback) const;
    // An option's value, none when it was not given: an empty value is given.
    std::optional<std::string> Given(const std::string& name) const;
    bool Flag(const std::string& name) const { return Flags.count(name) != 0; }
    // The values of a repeatable option, none when it was not given.
    std::vector<std::string> Values(const std::string& name) const;
};

}  // namespace vantorel::cli
