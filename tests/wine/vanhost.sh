#!/usr/bin/env bash
# The whole road of one insertion under Wine, on a virtual X display: vanhost.exe plays
# PowerPoint with an add-in build registered for the user, and vanhost_driver.exe works
# the real dialog and checks what the host recorded.
#   vanhost.sh prefix PREFIX_DIR BIN_DIR RIBBON_TEST_DLL
#       makes the test prefix as the dialog's tests make theirs (a Wine desktop, a planted
#       Flash control) and registers for the user, with regsvr32 /n /i:user, the builds
#       for PowerPoint 2003, 2007 and 2010 from BIN_DIR and the build for PowerPoint 2002
#       from a folder without the dialog library; and, as "VantorelleTest.RibbonAddin",
#       the test add-in whose ribbon the stand-in refuses
#   vanhost.sh run PREFIX_DIR DRIVER_EXE VANHOST_EXE WORK_DIR SCENARIO
#       the scenario "chinese-folder" runs in a Traditional Chinese session (code page 950)
set -euo pipefail
here=$(dirname "$0")
export WINEPREFIX=$2
source "$here/../../scripts/wine-env.sh"

if [ "$1" = prefix ]; then
  bin=$3
  bash "$here/show_form.sh" prefix "$WINEPREFIX" >/dev/null
  lonely="$WINEPREFIX/drive_c/addin-without-dialog"
  rm -rf "$lonely"
  mkdir -p "$lonely"
  cp "$bin/Addlet10.dll" "$lonely/"
  for module in "$(winepath -w "$bin/Addlet11.dll")" "$(winepath -w "$bin/Addlet12.dll")" \
                "$(winepath -w "$bin/Addlet14.dll")" 'C:\addin-without-dialog\Addlet10.dll'; do
    wine regsvr32 /s /n /i:user "$module"
  done
  clsid='{6A0E3F51-7C1B-4D0B-9B57-3E2E5C1A0D11}'
  wine reg add 'HKCU\Software\Classes\VantorelleTest.RibbonAddin\CLSID' /ve /d "$clsid" /f \
    >/dev/null
  wine reg add "HKCU\\Software\\Classes\\CLSID\\$clsid\\InprocServer32" /ve \
    /d "$(winepath -w "$4")" /f >/dev/null
  for progid in Addlet10 Addlet11 Addlet12 Addlet14; do
    wine reg query "HKCU\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\$progid.Vantorelle" \
      >/dev/null 2>&1 || { echo "$progid is not registered for the user"; exit 1; }
  done
  wineserver -w
  echo "prefix ready"
  exit 0
fi

driver=$3
vanhost=$4
work=$5
scenario=$6
if [ "$scenario" = chinese-folder ]; then
  export LC_ALL=zh_TW.UTF-8
fi
run=$work
# The README's picture of the stand-in shows the presentation's path in its title bar.
if [ "$scenario" = 2010-ribbon ]; then
  run=$(wine_documents_folder)
fi
rm -rf "$work" "$run"
mkdir -p "$work" "$run"
folder="$(winepath -w "$run")\\"
status=0
# The first program of a session starts Wine's desktop; a window made before the desktop
# is up finds no display driver, so a program that makes none goes first. Wine's desktop
# is let end before the display does, or it reports the display's end as a broken
# connection.
xvfb-run -a sh -c 'wine cmd /c exit 0 && sleep 2 && wine "$@"; s=$?; wineserver -w; exit $s' sh \
  "$driver" "$(winepath -w "$vanhost")" "$folder" "$scenario" || status=$?
wineserver -w
wine_keep_run "$run" "$work"
exit $status
