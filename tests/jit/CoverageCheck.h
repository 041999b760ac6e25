#pragma once

#include <bitset>
#include <string_view>

#include <gtest/gtest.h>

#include "common/ByteArray.h"

namespace vantorel::testing {

// A differential run proves something only for what it compared: every
// operator and function, and every function's fallback, must have been met.
inline void ExpectEveryTokenCompared(const std::bitset<256>& tokensCompared,
                                     const std::bitset<256>& fallbacksCompared) {
    for (const char token : std::string_view("+-*/#ABCDEFGHIJKLMNOPQR"))
        EXPECT_TRUE(tokensCompared.test(static_cast<Byte>(token))) << "never compared: " << token;
    for (const char token : std::string_view("/CEFHIJKLOPQ"))
        EXPECT_TRUE(fallbacksCompared.test(static_cast<Byte>(token))) << "fallback never compared: " << token;
}

}  // namespace vantorel::testing
