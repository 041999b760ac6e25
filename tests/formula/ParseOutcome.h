#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"

namespace vantorel {

// A 64-bit FNV-1a hash of the bytes.
inline std::uint64_t Fnv1a(const void* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037u;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) hash = (hash ^ bytes[k]) * 1099511628211u;
    return hash;
}

// Everything a parse with the main window's letters hands on, in one line:
// the length and a hash of the postfix code, the last number cell, the stack
// depth, and the size and a hash of the whole constant table; or the
// message of a refusal.
inline std::string ParseOutcome(const std::string& text) {
    TFunctionParserBytes_64 parser;
    try {
        parser.Parse(text, "xy", "pqrstuv");
    } catch (const Error& error) {
        return std::string("refused ") + error.what();
    }
    char outcome[160];
    std::snprintf(outcome, sizeof outcome, "code %zu %016llX cells %d depth %d table %zu %016llX",
                  parser.PostfixCode.size(),
                  static_cast<unsigned long long>(Fnv1a(parser.PostfixCode.data(), parser.PostfixCode.size())),
                  parser.LastCell, parser.MaxDepth, parser.ConstTable.size(),
                  static_cast<unsigned long long>(
                      Fnv1a(parser.ConstTable.data(), parser.ConstTable.size() * sizeof(double))));
    return outcome;
}

}  // namespace vantorel
