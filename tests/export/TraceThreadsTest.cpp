#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "common/TaskRunner.h"
#include "tests/export/CliRun.h"

namespace vantorel {
namespace {

// A curve and a region, whose shading also runs on the threads.
constexpr const char* kFormulas = "sin(3x)-y;x^2+y^2<1";

// Limits the tool's data to far more than a trace on the processors there
// are needs, and far less than threads by the thousand would take.
// The sanitizers map terabytes of shadow memory at start, which any data
// limit refuses: there the output alone is compared.
void LimitData() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    constexpr rlim_t kMiB = 1024 * 1024;
    const rlim_t most = (1024 + 64 * static_cast<rlim_t>(HardwareThreads())) * kMiB;
    const rlimit limit{most, most};
    ::setrlimit(RLIMIT_DATA, &limit);
#endif
}

class HugeThreadCount : public testing::TestWithParam<const char*> {};

// More threads than processors are taken as one per processor: the trace
// ends in modest memory with the polylines of one thread.
TEST_P(HugeThreadCount, TracesThePolylinesOfOneThreadInModestMemory) {
    const CliRun serial = RunCli({"trace", kFormulas, "--threads", "1"});
    ASSERT_EQ(serial.ExitCode, 0) << serial.Output;
    ASSERT_NE(serial.Output.find("\"polylines\":[["), std::string::npos) << serial.Output;
    const CliRun huge = RunCli({"trace", kFormulas, "--threads", GetParam()}, LimitData);
    EXPECT_EQ(huge.ExitCode, 0);
    EXPECT_TRUE(huge.Output == serial.Output) << "got " << huge.Output.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(Counts, HugeThreadCount,
                         testing::Values("100000", "2147483647", "99999999999999999999999999"));

}  // namespace
}  // namespace vantorel
