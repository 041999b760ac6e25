#pragma once

#include <bitset>
#include <string_view>

#include <gtest/gtest.h>

#include "common/ByteArray.h"
#include "formula/Functions.h"
#include "formula/Operations.h"

namespace vantorel::testing {

// A differential run proves something only for what it compared: every
// operator and function, and every fallback, must have been met. Fallbacks
// are taken by a function outside its domain, by a division by 0 and by the
// exponential's saturation, which the hyperbolic functions share.
inline void ExpectEveryTokenCompared(const std::bitset<256>& tokensCompared,
                                     const std::bitset<256>& fallbacksCompared) {
    for (const char token : std::string_view("+-*/#"))
        EXPECT_TRUE(tokensCompared.test(static_cast<Byte>(token))) << "never compared: " << token;
    for (const FunctionInfo& function : kFunctions)
        EXPECT_TRUE(tokensCompared.test(function.Code)) << "never compared: " << function.Code;
    for (const char token : std::string_view("/CHIJ"))
        EXPECT_TRUE(fallbacksCompared.test(static_cast<Byte>(token))) << "fallback never compared: " << token;
    for (const FunctionInfo& function : kFunctions) {
        if (function.Domain != FunctionDomain::Everywhere) {
            EXPECT_TRUE(fallbacksCompared.test(function.Code)) << "fallback never compared: " << function.Code;
        }
    }
}

// The same for min and max, in a run whose code takes them.
inline void ExpectBinaryFunctionsCompared(const std::bitset<256>& tokensCompared) {
    for (const OperationInfo& function : kOperations) {
        if (IsCall(function)) {
            EXPECT_TRUE(tokensCompared.test(function.Code)) << "never compared: " << function.Code;
        }
    }
}

}  // namespace vantorel::testing
