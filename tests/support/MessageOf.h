#pragma once

#include <exception>
#include <string>

namespace vantorel {

// The message of the exception that `action` throws, or "" when it throws none.
template <class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace vantorel
