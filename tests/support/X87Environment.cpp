#include <gtest/gtest.h>

#include "common/X87ControlWord.h"

namespace {

// Generated code relies on the program's x87 control word; every test of
// the core runs under it, as the program does.
class X87Environment : public ::testing::Environment {
public:
    void SetUp() override { vantorel::SetX87ControlWord(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new X87Environment);

}  // namespace
