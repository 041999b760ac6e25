#include "cli/Arguments.h"

#include <algorithm>

#include "common/Error.h"

namespace vantorel::cli {

Arguments Arguments::Read(const std::vector<std::string>& words,
                          const std::vector<std::string>& known, std::size_t positionalCount,
                          const std::vector<std::string>& flags, const std::vector<std::string>& repeatable) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("--", 0) == 0 && word.size() > 2) {
            const std::string name = word.substr(2);
            if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                arguments.Flags.insert(name);
                continue;
            }
            const bool repeats = std::find(repeatable.begin(), repeatable.end(), name) != repeatable.end();
            if (!repeats && std::find(known.begin(), known.end(), name) == known.end())
                throw Error("Unknown option " + word);
            if (i + 1 >= words.size()) throw Error("Option " + word + " needs a value");
            if (repeats) {
                arguments.Repeated[name].push_back(words[++i]);
            } else {
                arguments.Options[name] = words[++i];
            }
        } else {
            arguments.Positional.push_back(word);
        }
    }
    if (arguments.Positional.size() != positionalCount)
        throw Error("Expected " + std::to_string(positionalCount) + " argument(s), got " +
                    std::to_string(arguments.Positional.size()));
    return arguments;
}

std::string Arguments::Option(const std::string& name, const std::string& fallback) const {
    const auto found = Options.find(name);
    return found == Options.end() ? fallback : found->second;
}

std::optional<std::string> Arguments::Given(const std::string& name) const {
    const auto found = Options.find(name);
    return found == Options.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::vector<std::string> Arguments::Values(const std::string& name) const {
    const auto found = Repeated.find(name);
    return found == Repeated.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace vantorel::cli
