#!/usr/bin/env bash
# Builds the benchmarks natively (build/bench) and runs them; they print time and memory
# figures, the media check of 100 objects three times over, then media preparation against
# cp (scripts/bench-prepare.sh). Arguments go to the SWF benchmark program (e.g.
# --benchmark_filter=1MiB).
set -euo pipefail
cd "$(dirname "$0")/.."

# The movies the native build made, when there are some: Haxe need not run again.
prebuilt=()
[ -d build/native/templates ] && prebuilt=(-DVANTORELLE_PREBUILT_TEMPLATES="$PWD/build/native/templates")
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTORELLE_BENCH=ON \
      -DVANTORELLE_TESTS=OFF ${prebuilt[@]+"${prebuilt[@]}"}
cmake --build build/bench -j "$(nproc)" --target swf_bench media_check_bench vantorelle languages
build/bench/bench/swf_bench "$@"
for run in 1 2 3; do build/bench/bench/media_check_bench | grep CheckOf100Objects; done
bash scripts/bench-prepare.sh build/bench/bin/vantorelle

# The dialog's time to appear and what its openings leave behind, under Wine, when the
# Windows build is there.
if [ -f build/win32/build.ninja ]; then
  bash scripts/bench-dialog.sh build/win32
  bash scripts/bench-dialog-memory.sh build/win32
fi
