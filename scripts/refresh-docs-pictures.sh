#!/usr/bin/env bash
# Refreshes the README's pictures: the dialog's main window's first page in English and
# in Simplified Chinese, the About dialog in English, the media check dialog in English and
# in Simplified Chinese, and the stand-in playing PowerPoint
# 2010 with the add-in's ribbon group, as the Wine tests picture them (BMP files in the
# Windows build's tests folder), made PNG with netpbm into docs/.
#   scripts/refresh-docs-pictures.sh [--no-run]
# Runs the Wine tests that make them first (after the Windows build), unless --no-run is given.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=build/win32/tests
if [ "${1:-}" != --no-run ]; then
  ctest --test-dir build/win32 --output-on-failure \
        -R '^wine-dialog-(prefix|screenshots|chinese-gb|check-list|check-chinese-gb)$'
  ctest --test-dir build/win32 --output-on-failure -R '^wine-vanhost-(prefix|2010-ribbon)$'
fi

convert_picture() {
  local from=$1 to=$2
  if [ ! -s "$from" ]; then
    echo "refresh-docs-pictures: $from is missing; run the Wine tests first" >&2
    exit 1
  fi
  bmptopnm "$from" 2>/dev/null | pnmtopng -compression 9 > "$to.tmp"
  mv "$to.tmp" "$to"
  echo "$to"
}

convert_picture "$tests/dialog-screenshots/page1.bmp" docs/dialog-english.png
convert_picture "$tests/dialog-chinese-gb/gb-page1.bmp" docs/dialog-chinese-simplified.png
convert_picture "$tests/dialog-screenshots/about.bmp" docs/about-en.png
convert_picture "$tests/dialog-check-list/check.bmp" docs/media-check-english.png
convert_picture "$tests/dialog-check-chinese-gb/check-gb.bmp" docs/media-check-chinese-simplified.png
convert_picture "$tests/vanhost-2010-ribbon/vanhost.bmp" docs/vanhost-ribbon-2010.png
