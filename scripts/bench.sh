#!/usr/bin/env bash
# Builds the benchmarks natively (build/bench) and runs them; they print time and memory
# figures. Arguments go to the benchmark program (e.g. --benchmark_filter=1MiB).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTORELLE_BENCH=ON \
      -DVANTORELLE_TESTS=OFF
cmake --build build/bench -j "$(nproc)" --target swf_bench
build/bench/bench/swf_bench "$@"
