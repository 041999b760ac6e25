#include <gtest/gtest.h>

#include "jit/X87ControlWord.h"

namespace {

// The traced formulas run as generated code, which relies on the program's
// x87 control word; every test runs under it, as the program does.
class X87Environment : public ::testing::Environment {
public:
    void SetUp() override { vantorel::SetX87ControlWord(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new X87Environment);

}  // namespace
