#!/usr/bin/env bash
# The real dialog library under Wine, on a virtual X display, driven through its
# controls by show_form_driver.exe.
#   show_form.sh prefix PREFIX_DIR
#       makes the test prefix: a Wine desktop of its own (so a hidden top-level window
#       costs no wait) and a planted Flash control of the prefix's bitness (the 64-bit
#       "Flash64_" one in a 64-bit prefix), so the dialog's Flash check passes
#   show_form.sh run PREFIX_DIR DRIVER_EXE DIALOG_DLL WORK_DIR SCENARIO
set -euo pipefail
export WINEPREFIX=$2
source "$(dirname "$0")/../../scripts/wine-env.sh"

if [ "$1" = prefix ]; then
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
  fi
  wine_prefix_fonts
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  flash="$WINEPREFIX/drive_c/windows/system32/Macromed/Flash"
  mkdir -p "$flash"
  if [ "$WINEARCH" = win64 ]; then
    : > "$flash/Flash64_11_2_202_228.ocx"
  else
    : > "$flash/Flash10a.ocx"
  fi
  wineserver -w
  echo "prefix ready"
  exit 0
fi

driver=$3
dialog=$4
work=$5
scenario=$6
run=$work
# The README's pictures of the media check show the files' paths.
case "$scenario" in
  check-list|check-chinese-gb) run=$(wine_documents_folder) ;;
esac
dialog=$(winepath -w "$dialog")
rm -rf "$work" "$run"
mkdir -p "$work" "$run"
folder="$(winepath -w "$run")\\"
status=0
# The first program of a session starts Wine's desktop; a window made before the desktop
# is up finds no display driver, so a program that makes none goes first. Wine's desktop
# is let end before the display does, or it reports the display's end as a broken
# connection.
xvfb-run -a sh -c 'wine cmd /c exit 0 && sleep 2 && wine "$@"; s=$?; wineserver -w; exit $s' sh \
  "$driver" "$dialog" "$folder" "$scenario" || status=$?
wineserver -w
wine_keep_run "$run" "$work"
exit $status
