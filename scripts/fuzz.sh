#!/usr/bin/env bash
# Fuzzes the parser, the document reader and the numeric fields' constants
# under AddressSanitizer and UndefinedBehaviorSanitizer, one after the other.
# Usage: scripts/fuzz.sh [SECONDS]   (SECONDS for each target, default 600)
# Each starts from its seed corpus in tests/fuzz/corpus/<target>/ and the
# inputs kept in tests/fuzz/regressions/<target>/; what it learns stays in
# build-fuzz/corpus/<target>/. A crash, a hang, a leak or a broken invariant
# leaves the input in build-fuzz/findings/<target>/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
targets=(parse document constant)
# The longest input each target is given: a formula past the parser's
# limit, a document of long lines, a field's text past its limit.
declare -A max_len=([parse]=12000 [document]=20000 [constant]=5000)

bash scripts/install-deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVANTOREL_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz --target "${targets[@]/%/_fuzzer}"

# Saving a document waits for the disk: in memory, where the system has a
# folder there, the document target runs many times as many inputs.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
failed=()
for target in "${targets[@]}"; do
  learned="build-fuzz/corpus/$target"
  findings="build-fuzz/findings/$target"
  mkdir -p "$learned" "$findings"
  seeds=("tests/fuzz/corpus/$target")
  [ -d "tests/fuzz/regressions/$target" ] && seeds+=("tests/fuzz/regressions/$target")
  echo "Fuzzing $target for $seconds s"
  if ! "build-fuzz/tests/fuzz/${target}_fuzzer" "$learned" "${seeds[@]}" -max_len="${max_len[$target]}" -timeout=10 \
      -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1; then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}; the inputs are in build-fuzz/findings/." >&2
  echo "Keep each in tests/fuzz/regressions/<target>/, where the tests replay it." >&2
  exit 1
fi
