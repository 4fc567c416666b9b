#!/usr/bin/env bash
# The Windows tool in Chinese Wine sessions (code pages 950 and 936), where the second
# byte of a character can be 0x5C, the backslash: a presentation folder whose last
# character ends in it still gets its separator, and a file name ending in it is kept
# whole in the control's address.
#   code_page_paths.sh VANTORELLE_EXE WORK_DIR
set -euo pipefail
tool=$1
work=$2
source "$(dirname "$0")/../../scripts/wine-env.sh"

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# locale | folder (UTF-8) | a name whose last character ends in 0x5C
cases=(
  "zh_TW.UTF-8|報告/許|許"
  "zh_CN.UTF-8|文件/乗|乗"
)
for row in "${cases[@]}"; do
  IFS='|' read -r locale folder name <<<"$row"
  case_name="$locale $folder"
  root="$work/$locale"
  rm -rf "$root"
  mkdir -p "$root/$folder" "$root/source"
  printf 'FLV\x01\x05\x00\x00\x00\x09' >"$root/source/$name.flv"
  presentation=$(windows_path "$root/$folder")

  out=$(LC_ALL=$locale wine "$tool" prepare --folder "$presentation" --kind FlvPlayer \
          --file "$(windows_path "$root/source/$name.flv")" --json --insert-plan 2>&1) ||
    fail "prepare FlvPlayer exited $?: $out"
  [ -f "$root/$folder/$name.flv" ] || fail "the video is not in the presentation folder: $(ls "$root" "$root/$folder")"
  [ -f "$root/$folder/FLVPlayer.swf" ] || fail "the player is not in the presentation folder"
  grep -qF "\"Movie\":\"FLVPlayer.swf?file=$name.flv\"" <<<"$out" ||
    fail "the control's address lost the name: $out"

  out=$(LC_ALL=$locale wine "$tool" prepare --folder "$presentation" --kind ScrollingText \
          --text hello --json 2>&1) || fail "prepare ScrollingText exited $?: $out"
  [ -f "$root/$folder/Text001.txt" ] || fail "the text went elsewhere: $(ls "$root" "$root/$folder")"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "code-page paths: all checks passed"
