#pragma once

#include <stdexcept>
#include <string>

namespace vantorel {

// The one kind of failure in the program: a message for the user. Every
// action catches it at its end and shows the text; nothing returns error codes.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantorel
