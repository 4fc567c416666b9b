#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the fuzz targets for
# a bounded time, the movies played in Ruffle, then the unit tests natively and as the
# 32-bit Windows build under Wine, and the 64-bit build's own few under 64-bit Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
source scripts/wine-env.sh

echo "== fuzz targets"
bash scripts/fuzz.sh
echo "== movies in Ruffle"
bash scripts/template-tests.sh
echo "== native tests"
ctest --test-dir build/native --output-on-failure
echo "== Windows tests under Wine"
wineboot -i >/dev/null 2>&1 || true
wine_prefix_fonts
ctest --test-dir build/win32 --output-on-failure
echo "== 64-bit Windows tests under 64-bit Wine (prefixes of their own)"
ctest --test-dir build/win64 --output-on-failure
