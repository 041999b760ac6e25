// Two threads write one counter with nothing between them: a ThreadSanitizer
// build must report it, or its run of the threaded tests proves nothing.
// Run with the suppressions of the threaded tests, it also fails when they
// cover this code of the project's own.
#include <cstdio>
#include <thread>

namespace vantorel {
namespace {

int Counter = 0;

void CountUnguarded() {
    for (int n = 0; n < 1000; ++n) ++Counter;
}

}  // namespace
}  // namespace vantorel

int main() {
    std::thread first(vantorel::CountUnguarded);
    std::thread second(vantorel::CountUnguarded);
    first.join();
    second.join();
    std::printf("%d\n", vantorel::Counter);
    return 0;
}
