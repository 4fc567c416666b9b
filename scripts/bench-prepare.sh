#!/usr/bin/env bash
# Media preparation against cp, in the same run on the same disk: a 1 GiB video copied
# by `vantorelle prepare --kind FlvPlayer`, and an album of 1,000 pictures. Prints the
# wall time and peak memory (max RSS) of each next to cp of the same files; the figures
# are printed, never judged. A 64 MiB video is run too, to show whether memory grows
# with the file's size.
#
#   scripts/bench-prepare.sh [path/to/vantorelle]
#
# BENCH_DIR picks the folder the files are made in (default: a fresh one under TMPDIR);
# it needs about 3.5 GiB. BENCH_RUNS sets the runs of each measurement (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."

tool=${1:-}
if [ -z "$tool" ]; then
  source scripts/bench-build.sh
  bench_build vantorelle languages
  tool=build/bench/bin/vantorelle
fi
[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time): apt-get install time" >&2; exit 1; }

runs=${BENCH_RUNS:-5}
work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/vantorelle-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The tool remembers the chosen language as the dialog does; keep that out of the
# user's own settings.
export XDG_CONFIG_HOME=$work/config

# Runs a command under GNU time and prints "<seconds> <max RSS KiB>".
measure() {
  local report=$work/time.txt
  /usr/bin/time -f '%e %M' -o "$report" "$@" >/dev/null
  cat "$report"
}

# One line: what, then the runs' seconds and the largest max RSS. Before each run the
# target folder is emptied, untimed.
row() {  # what, target folder, command...
  local what=$1 target=$2; shift 2
  local times=() peak=0 seconds rss
  for ((i = 0; i < runs; i++)); do
    rm -rf "$target" && mkdir -p "$target"
    sync  # the previous run's writing is not charged to this one
    read -r seconds rss < <(measure "$@")
    times+=("$seconds")
    ((rss > peak)) && peak=$rss
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
  printf '%-30s median %6s s  max RSS %8d KiB  (runs: %s)\n' "$what" "$median" "$peak" "${times[*]}"
}

# ---------------------------------------------------------------- the inputs
make_video() {  # name, MiB
  head -c "$(($2 * 1024 * 1024))" /dev/urandom >"$work/$1"
}
make_video video64.flv 64
make_video video1g.flv 1024
mkdir -p "$work/pictures"
pictures=()
picture_files=()
for ((n = 1; n <= 1000; n++)); do
  name=$(printf 'photo%04d.jpg' "$n")
  head -c $((48 * 1024)) /dev/urandom >"$work/pictures/$name"
  pictures+=(--picture "$work/pictures/$name")
  picture_files+=("$work/pictures/$name")
done
# Every run reads its sources from the page cache, as the later runs of each would.
cat "$work"/video*.flv "$work"/pictures/* >/dev/null

# ---------------------------------------------------------------- the runs
p=$work/presentation
c=$work/cp
echo "vantorelle prepare against cp, $runs runs each (seconds of each run; peak memory)"
row "prepare FlvPlayer, 64 MiB" "$p" "$tool" prepare --folder "$p" --kind FlvPlayer \
    --file "$work/video64.flv" --json
row "cp, 64 MiB" "$c" cp "$work/video64.flv" "$c/"
row "prepare FlvPlayer, 1 GiB" "$p" "$tool" prepare --folder "$p" --kind FlvPlayer \
    --file "$work/video1g.flv" --json
row "cp, 1 GiB" "$c" cp "$work/video1g.flv" "$c/"
row "prepare Album, 1000 x 48 KiB" "$p" "$tool" prepare --folder "$p" --kind Album \
    "${pictures[@]}" --json
row "cp, 1000 x 48 KiB" "$c" cp "${picture_files[@]}" "$c/"
