#!/usr/bin/env bash
# The memory that each opening of the dialog leaves behind, under Wine on a virtual
# display (bench/show_form_memory_bench.cpp): OPENINGS openings in one process, each
# through LoadLibrary, ShowForm and FreeLibrary as the add-in makes them, every page
# shown in each; then the same with the library loaded once, for comparison. Prints the
# working set and private memory after the 20th opening and after the last. The goal:
# the working set within 1 MiB of the 20th opening's after the 200th.
#   scripts/bench-dialog-memory.sh [WINDOWS_BUILD_DIR]   (build/win32 by default; OPENINGS=200,
#                                                         VARIANTS="freed once")
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/win32}

source scripts/dialog-bench-session.sh show_form_memory_bench
for variant in ${VARIANTS:-freed once}; do
  wine_session "$build/bench/show_form_memory_bench.exe" "$dll" "$folder" "${OPENINGS:-200}" \
    "$variant"
done
