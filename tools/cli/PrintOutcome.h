#pragma once

#include <functional>
#include <string>

namespace vantorel::cli {

// Runs a command and prints its one line of JSON on standard output, or
// {"error":"<message>"} when it throws; returns the exit status, 0 or 1.
// Without an open standard output the command is not run at all, since a
// file it opened would take that place and get the line; a line that does
// not reach standard output (a full device) fails too. Both are told as
// {"error":...} on standard error, with status 1.
int PrintOutcome(const std::function<std::string()>& command);

}  // namespace vantorel::cli
