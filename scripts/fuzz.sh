#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time (FUZZ_SECONDS, default 30). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DVANTORELLE_FUZZ=ON -DVANTORELLE_TESTS=OFF
cmake --build build/fuzz -j "$(nproc)" --target swf_fuzz ini_fuzz

run() {
  local target=$1 seeds=$2
  local corpus=build/fuzz/corpus-$target
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $target for ${seconds}s"
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix=build/fuzz/ "$corpus" 2>&1 | tail -n 15
  return "${PIPESTATUS[0]}"
}
run swf_fuzz tests/data/swf
run ini_fuzz Languages
