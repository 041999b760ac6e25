#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/ByteArray.h"
#include "formula/ConstTableLayout.h"

namespace vantorel::testing {

// Cells of the tables the tests build: the guards, seven parameters (p..v),
// then the numbers.
inline constexpr int kFirstNumberCell = ParameterCell(7);

inline ByteArray Variable(int number) { return {0xFF, 1, 0, static_cast<Byte>(number)}; }
inline ByteArray Parameter(int cell) { return {0xFF, 2, 0, static_cast<Byte>(cell)}; }
inline ByteArray Number(int cell) {
    return {0xFF, 3, static_cast<Byte>(cell >> 8), static_cast<Byte>(cell & 0xFF)};
}
inline const ByteArray kX = Variable(1);
inline const ByteArray kY = Variable(2);

// Single-byte tokens written as text: "1", "p", "+", "#", "A" ...
inline ByteArray Tokens(std::string_view codes) { return ByteArray(codes.begin(), codes.end()); }

inline ByteArray Join(std::initializer_list<ByteArray> parts) {
    ByteArray joined;
    for (const ByteArray& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// A constant table laid out as the parser lays it out.
inline std::vector<double> MakeTable(std::vector<double> numbers = {},
                                     std::vector<double> parameters = {}) {
    std::vector<double> table(kGuardValues.begin(), kGuardValues.end());
    parameters.resize(kFirstNumberCell - kFirstParameterCell, 0.0);
    table.insert(table.end(), parameters.begin(), parameters.end());
    table.insert(table.end(), numbers.begin(), numbers.end());
    return table;
}

// The deepest the evaluation stack gets, as the parser measures MaxDepth.
inline int PostfixDepth(ByteSpan postfix) {
    int depth = 0, deepest = 0;
    for (std::size_t i = 0; i < postfix.size(); ++i) {
        const Byte code = postfix[i];
        if (code == 0xFF || code == '1' || code == 'p') {
            deepest = std::max(deepest, ++depth);
            if (code == 0xFF) i += 3;
        } else if (code == '+' || code == '-' || code == '*' || code == '/') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace vantorel::testing
