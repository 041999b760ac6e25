/*
 * Turns a list such as "p=2,t=3" into a fixed number of values, using the caller's table to find
 * the places each name fills.
 */
#include "cli/NamedParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/Error.h"

namespace vantorel::cli {

// One "=" anywhere is enough, so "1,p=2" counts as named and then fails at its entry "1".
bool IsNamedList(const std::string& list) { return list.find('=') != std::string::npos; }

std::vector<double> ReadNamedParameters(const std::string& list, const ParameterNames& names, std::size_t count,
                                        const std::string& option) {
    std::vector<double> values(count, 0.0);
    std::vector<std::string> given;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string entry = list.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = entry.find('=');
        // Without an "=" this is the whole entry, and the check below throws before equals + 1
        // could wrap round to 0.
        const std::string name = entry.substr(0, equals);
        const auto named = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
        if (equals == std::string::npos || named == names.end())
            throw Error("Unknown parameter in " + option + ": " + entry);
        if (std::find(given.begin(), given.end(), name) != given.end())
            throw Error(name + " is given twice in " + option);
        given.push_back(name);
        const std::string text = entry.substr(equals + 1);
        double value = 0;
        const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The test for finite values is needed because from_chars also reads "inf" and "nan".
        if (text.empty() || failure != std::errc() || stop != text.data() + text.size() || !std::isfinite(value))
            throw Error("Not a number in " + option + ": " + entry);
        // A name with places 4 and 11 writes its value to both; the table's places must be below
        // count.
        for (const std::size_t place : named->second) values[place] = value;
    }
    return values;
}

}  // namespace vantorel::cli
