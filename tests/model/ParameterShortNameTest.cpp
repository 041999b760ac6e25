#include <gtest/gtest.h>

#include "model/ParameterAddress.h"

namespace vantorel::testing {
namespace {

TEST(ParameterOfShortName, ReadsBackEveryShortName) {
    for (std::int32_t position = 0; position < kParameterCount; ++position) {
        const TParamAddress a = ParameterAtPosition(position);
        EXPECT_EQ(ParameterOfShortName(ParameterShortName(a)), a) << ParameterShortName(a);
    }
    EXPECT_EQ(ParameterOfShortName("s"), (TParamAddress{1, 4}));
    EXPECT_EQ(ParameterOfShortName("u3"), (TParamAddress{4, 2}));
    for (const char* name : {"", "t", "t0", "t5", "P", "p1", "x", "v44"})
        EXPECT_FALSE(ParameterOfShortName(name)) << name;
}

}  // namespace
}  // namespace vantorel::testing
