#!/usr/bin/env bash
# Collecting a presentation against cp -r of the same files, on the same disk. The deck's
# folder holds a 64 MiB clip with its player and an album of 200 pictures; a 1 GiB video
# comes from another folder. All are made at run time. The runs of the two alternate;
# prints each run's seconds, the median, the spread (slowest less fastest) and the ratio
# of the medians (the goal: collecting within 1.2 times cp -r). The figures are printed,
# never judged.
#
#   scripts/bench-collect.sh [path/to/collect_bench]
#
# BENCH_DIR picks the folder the files are made in (default: a fresh one under TMPDIR);
# it needs about 3.5 GiB. BENCH_RUNS sets the runs of each (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."

tool=${1:-}
if [ -z "$tool" ]; then
  source scripts/bench-build.sh
  bench_build collect_bench
  tool=build/bench/bench/collect_bench
fi

runs=${BENCH_RUNS:-3}
work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/vantorelle-collect.XXXXXX")
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------- the inputs
talk=$work/talk
mkdir -p "$talk/media" "$talk/images001" "$work/elsewhere" "$work/out" "$work/cp"
head -c 4M /dev/urandom >"$talk/Talk.ppt"
head -c 64K /dev/urandom >"$talk/media/FLVPlayer.swf"
head -c 64M /dev/urandom >"$talk/media/clip.flv"
head -c 64K /dev/urandom >"$talk/Album.swf"
{
  echo '<images>'
  for ((n = 1; n <= 200; n++)); do
    name=$(printf 'Pic%03d.jpg' "$n")
    head -c $((48 * 1024)) /dev/urandom >"$talk/images001/$name"
    echo "  <image name=\"$name\"></image>"
  done
  echo '</images>'
} >"$talk/images001/images.xml"
head -c 1G /dev/urandom >"$work/elsewhere/video.wmv"
# Every run reads its sources from the page cache, as the later runs of each would.
cat "$work/elsewhere/video.wmv" "$talk"/media/* "$talk"/images001/* >/dev/null

collect() {
  "$tool" "$talk/Talk.ppt" "$work/out" --flash 'FLVPlayer.swf?file=clip.flv' --base media \
          --flash Album.swf --player "$work/elsewhere/video.wmv" >"$work/collect.txt"
}
copy() {
  cp -r "$talk" "$work/cp/Talk" && cp "$work/elsewhere/video.wmv" "$work/cp/Talk/"
}

# Seconds one run takes; its target emptied first, untimed.
timed() {  # target, command
  rm -rf "${1:?}"/* && sync
  local start=$EPOCHREALTIME
  "$2"
  printf '%.3f\n' "$(echo "$EPOCHREALTIME - $start" | bc)"
}

collect_times=()
cp_times=()
for ((i = 0; i < runs; i++)); do
  collect_times+=("$(timed "$work/out" collect)")
  cp_times+=("$(timed "$work/cp" copy)")
done

echo "collect: $(cat "$work/collect.txt")"
diff -rq "$work/out/Talk" "$work/cp/Talk" >/dev/null && echo "the two copies are the same"

# what, then seconds -> "median min max spread"
stats() {
  printf '%s\n' "$@" | sort -n |
    awk '{v[NR] = $1} END {printf "%.3f %.3f %.3f %.3f\n", v[int((NR + 1) / 2)], v[1], v[NR], v[NR] - v[1]}'
}
row() {  # what, times...
  local what=$1; shift
  read -r median low high spread < <(stats "$@")
  printf '%-34s median %7s s  min %7s  max %7s  spread %6s  (runs: %s)\n' \
         "$what" "$median" "$low" "$high" "$spread" "$*"
}
echo "collection against cp -r, $runs runs each (1 GiB video, 64 MiB clip, 200 pictures)"
row "collect_bench" "${collect_times[@]}"
row "cp -r" "${cp_times[@]}"
c=$(stats "${collect_times[@]}" | cut -d' ' -f1)
p=$(stats "${cp_times[@]}" | cut -d' ' -f1)
printf 'ratio of medians (collect / cp -r): %.2f\n' "$(echo "scale=3; $c / $p" | bc)"
