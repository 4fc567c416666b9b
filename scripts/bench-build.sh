# Sourced by the benchmark scripts: bench_build TARGET... configures build/bench (Release,
# benchmarks on, tests off) and builds the targets. The movies the native build made are
# taken when there are some: Haxe need not run again.
bench_build() {
  local prebuilt=()
  [ -d build/native/templates ] && prebuilt=(-DVANTORELLE_PREBUILT_TEMPLATES="$PWD/build/native/templates")
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTORELLE_BENCH=ON \
        -DVANTORELLE_TESTS=OFF ${prebuilt[@]+"${prebuilt[@]}"} >/dev/null
  cmake --build build/bench -j "$(nproc)" --target "$@" >/dev/null
}
