#!/usr/bin/env bash
# Fuzzes the parser under AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60; findings go to build-fuzz/findings)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for package in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' && continue
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq "$package"; else sudo apt-get install -y -qq "$package"; fi
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVANTOREL_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz --target parse_fuzzer
mkdir -p build-fuzz/corpus build-fuzz/findings
printf 'x^2+y^2-1' > build-fuzz/corpus/circle
printf 'sin(x y)^3 - 2,5p*[t+u]/v' > build-fuzz/corpus/mixed
printf 'x^63^63^63' > build-fuzz/corpus/chain
build-fuzz/tests/fuzz/parse_fuzzer build-fuzz/corpus -max_len=12000 -timeout=5 \
  -max_total_time="${1:-60}" -artifact_prefix=build-fuzz/findings/ -print_final_stats=1
