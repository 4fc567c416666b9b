#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time (FUZZ_SECONDS, default 30). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DVANTORELLE_FUZZ=ON -DVANTORELLE_TESTS=OFF
cmake --build build/fuzz -j "$(nproc)" --target swf_fuzz ini_fuzz make_zws

# LZMA movies, made from the seeds and from the player movies of the native build (when
# it has run): no LZMA movie is kept in the tree.
zws_seeds=build/fuzz/zws-seeds
mkdir -p "$zws_seeds"
for movie in tests/data/swf/*.swf build/native/templates/*.swf; do
  [ -f "$movie" ] || continue
  build/fuzz/bin/make_zws "$movie" "$zws_seeds/$(basename "$movie" .swf).zws.swf" 17
done

run() {
  local target=$1 seeds
  local corpus=build/fuzz/corpus-$target
  mkdir -p "$corpus"
  for seeds in "${@:2}"; do cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true; done
  echo "fuzzing $target for ${seconds}s"
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix=build/fuzz/ "$corpus" 2>&1 | tail -n 15
  return "${PIPESTATUS[0]}"
}
run swf_fuzz tests/data/swf "$zws_seeds"
run ini_fuzz Languages
