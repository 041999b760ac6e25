#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vantorel::cli {

// A parameter's name on the command line and the places it sets in a
// --params list: "t" may stand for the t of every formula.
using ParameterNames = std::vector<std::pair<std::string, std::vector<std::size_t>>>;

// Whether a --params list names its values ("p=2,t=3") instead of listing them.
bool IsNamedList(const std::string& list);

// The `count` values of a named --params list: each name once, a finite
// number after its "=", every value not named 0. Throws Error naming the
// option for an unknown or repeated name or a value that is no number.
std::vector<double> ReadNamedParameters(const std::string& list, const ParameterNames& names, std::size_t count,
                                        const std::string& option);

}  // namespace vantorel::cli
