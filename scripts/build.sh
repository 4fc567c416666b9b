#!/usr/bin/env bash
# Builds everything: the native tool and tests (build/native), the 64-bit Windows
# binaries and their tests (build/win64), and the 32-bit Windows binaries, tests and the
# installer, which carries both bitnesses (build/win32).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/native -j "$jobs"

cmake -S . -B build/win64 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake \
      -DVANTORELLE_PREBUILT_TEMPLATES="$PWD/build/native/templates" \
      -DVANTORELLE_X64_SETUP="$PWD/build/win32/dist/VantorelleSetup.exe"
cmake --build build/win64 -j "$jobs"

cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
      -DVANTORELLE_PREBUILT_TEMPLATES="$PWD/build/native/templates" \
      -DVANTORELLE_X64_BIN="$PWD/build/win64/bin"
cmake --build build/win32 -j "$jobs"

# The installer is made in the Windows build; it is handed out from build/dist.
if [ -f build/win32/dist/VantorelleSetup.exe ]; then
  mkdir -p build/dist
  cp build/win32/dist/VantorelleSetup.exe build/dist/
fi
