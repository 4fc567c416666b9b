#!/usr/bin/env bash
# The dialog's time to appear, under Wine on a virtual display: from the call of
# ShowForm to the end of its controls' first paint, beside a reference window that makes
# only what that paint shows (the frame, the page list with its entries and icons, the
# four buttons, the first page's controls, in the same font) and a minimal window
# (bench/show_form_paint_bench.cpp). Each run is a Wine session of its own and prints the
# medians of ROUNDS rounds and how many child windows exist at the first paint; the
# spread of the runs' medians follows. The goal: within 1.5 times the reference.
#   scripts/bench-dialog.sh [WINDOWS_BUILD_DIR]     (build/win32 by default; ROUNDS=15, RUNS=3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/win32}

source scripts/dialog-bench-session.sh show_form_paint_bench
for run in $(seq "${RUNS:-3}"); do
  echo "run $run:"
  wine_session "$build/bench/show_form_paint_bench.exe" "$dll" "$folder" "${ROUNDS:-15}" |
    tee -a "$work/runs"
done
awk 'BEGIN { n = 0 } /^medians:/ { d[n] = $2; r[n] = $3; m[n] = $4; c = $5; rc = $6; n++ }
  function span(a, label, unit,   i, lo, hi) {
    lo = hi = a[0]
    for (i = 1; i < n; i++) { if (a[i] < lo) lo = a[i]; if (a[i] > hi) hi = a[i] }
    printf "  %-30s %7.2f to %7.2f%s\n", label, lo, hi, unit
  }
  END {
    if (!n) exit 1
    for (i = 0; i < n; i++) { q[i] = d[i] / r[i]; p[i] = d[i] / m[i] }
    printf "the medians of %d runs:\n", n
    span(d, "ShowForm:", " ms"); span(r, "reference window:", " ms")
    span(m, "minimal window:", " ms")
    span(q, "ratio to the reference:", " (goal: at most 1.5)")
    span(p, "ratio to the minimal window:", " (no goal)")
    printf "  child windows at the first paint: %d (reference: %d)\n", c, rc
  }' "$work/runs"
