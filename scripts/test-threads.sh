#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer into build-tsan/ and runs those of
# the parts that work on several threads: the job runner and the trace
# jobs on it, the tiles of a parallel trace and their task runner, the
# region shades, the animation jobs and the window's saving of animations,
# the saving of files and the window's background traces. A data race or a lock-order inversion fails
# the test that meets it; tests/tsan.supp leaves out what comes from the
# libraries that are not instrumented. The tests are picked by their
# suite's name, so a new suite of these parts (or any whose name speaks of
# threads) joins by its name alone; only the test programs that hold them
# are built.
set -euo pipefail
cd "$(dirname "$0")/.."
threaded_suites='JobRunner|TraceJobs|ParallelTrace|CancelledTrace|CancelledDraw|TaskRunner|RegionShade|AnimationJob|AnimationFrames|SaveAnimationWindow|WriteDocument|ReplaceFile|AtomicFile|BackgroundTrace'
threaded_words='Thread|Parallel|Concurren'
programs=(tracer_tests model_tests workspace_tests document_tests export_tests viewer_tests data_race)
tests="(^|/)(($threaded_suites)[A-Za-z0-9_]*|[A-Za-z0-9_]*($threaded_words)[A-Za-z0-9_]*)\."

bash scripts/install-deps.sh
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOREL_SANITIZE_THREAD=ON -DVANTOREL_WERROR=ON > /dev/null
cmake --build build-tsan --target "${programs[@]}"
# The first report fails its test; both stacks of a lock-order inversion are shown.
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -R "$tests" --no-tests=error
