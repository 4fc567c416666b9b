#!/usr/bin/env bash
# The dialog's time to appear, under Wine on a virtual display: from the call of
# ShowForm to the end of the main window's first paint, beside a minimal window's, in one
# Wine session (bench/show_form_paint_bench.cpp). Prints the figures; the goal is within
# twice the minimal window's time.
#   scripts/bench-dialog.sh [WINDOWS_BUILD_DIR]     (build/win32 by default; ROUNDS=15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/win32}

cmake --build "$build" -j2 --target show_form_paint_bench
# The Wine tests' kind of prefix: a Wine desktop and a planted Flash control.
prefix=$PWD/$build/bench/wineprefix-dialog
bash tests/wine/show_form.sh prefix "$prefix" >/dev/null
export WINEPREFIX=$prefix
source scripts/wine-env.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="Z:${work//\//\\}\\"
# The first program of a session starts Wine's desktop (see tests/wine/show_form.sh).
xvfb-run -a sh -c 'wine cmd /c exit 0 && sleep 2 && exec wine "$@"' sh \
  "$build/bench/show_form_paint_bench.exe" "$(winepath -w "$build/bin/Vantorelle.dll")" \
  "$folder" "${ROUNDS:-15}"
wineserver -w
