#!/usr/bin/env bash
# The whole road of one insertion under Wine, on a virtual X display: vanhost.exe plays
# PowerPoint with an add-in build registered for the user, and vanhost_driver.exe works
# the real dialog and checks what the host recorded.
#   vanhost.sh prefix PREFIX_DIR BIN_DIR RIBBON_TEST_DLL
#       makes the test prefix as the dialog's tests make theirs (a Wine desktop, a planted
#       Flash control) and registers for the user, with regsvr32 /n /i:user, the builds
#       for PowerPoint 2003, 2007 and 2010 from BIN_DIR and the build for PowerPoint 2002
#       from a folder without the dialog library (in a 64-bit prefix, the 64-bit build
#       for PowerPoint 2010 alone); and, as "VantorelleTest.RibbonAddin", the test
#       add-in whose ribbon the stand-in refuses
#   vanhost.sh run PREFIX_DIR DRIVER_EXE VANHOST_EXE WORK_DIR SCENARIO
#       the scenario "chinese-folder" runs in a Traditional Chinese session (code page 950)
#   vanhost.sh installed PREFIX_DIR SETUP_EXE DRIVER_EXE CHECK_DRIVER_EXE VANHOST_EXE WORK_DIR YEAR VERSION [PROGRAM]
#       with PROGRAM, PowerPoint's program as App Paths names it, which the installer reads
#       for PowerPoint's bitness (a 64-bit program in a 64-bit prefix: the 64-bit road)
#       the road as a user of PowerPoint YEAR takes it: a fresh prefix whose class key names
#       PowerPoint.Application.VERSION, the installer run silently without a choice, then
#       the driver's scenario "YEAR-ribbon" and the check driver's "check-media-YEAR"
set -euo pipefail
here=$(dirname "$0")
export WINEPREFIX=$2
source "$here/../../scripts/wine-env.sh"

if [ "$1" = prefix ]; then
  bin=$3
  bash "$here/show_form.sh" prefix "$WINEPREFIX" >/dev/null
  if [ "$WINEARCH" = win64 ]; then
    progids=(Addlet14)
    modules=("$(winepath -w "$bin/Addlet14.dll")")
  else
    lonely="$WINEPREFIX/drive_c/addin-without-dialog"
    rm -rf "$lonely"
    mkdir -p "$lonely"
    cp "$bin/Addlet10.dll" "$lonely/"
    progids=(Addlet10 Addlet11 Addlet12 Addlet14)
    modules=("$(winepath -w "$bin/Addlet11.dll")" "$(winepath -w "$bin/Addlet12.dll")"
             "$(winepath -w "$bin/Addlet14.dll")" 'C:\addin-without-dialog\Addlet10.dll')
  fi
  # The regsvr32 of the prefix's own bitness, as the installer picks it.
  for module in "${modules[@]}"; do
    wine regsvr32 /s /n /i:user "$module"
  done
  clsid='{6A0E3F51-7C1B-4D0B-9B57-3E2E5C1A0D11}'
  wine reg add 'HKCU\Software\Classes\VantorelleTest.RibbonAddin\CLSID' /ve /d "$clsid" /f \
    >/dev/null
  wine reg add "HKCU\\Software\\Classes\\CLSID\\$clsid\\InprocServer32" /ve \
    /d "$(winepath -w "$4")" /f >/dev/null
  for progid in "${progids[@]}"; do
    wine reg query "HKCU\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\$progid.Vantorelle" \
      >/dev/null 2>&1 || { echo "$progid is not registered for the user"; exit 1; }
  done
  wineserver -w
  echo "prefix ready"
  exit 0
fi

if [ "$1" = installed ]; then
  setup=$3 driver=$4 check_driver=$5 vanhost=$6 work=$7 year=$8 version=$9 program=${10:-}
  # A prefix left by an earlier run goes whole, with the Wine server that kept it.
  if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$WINEPREFIX" "$work"
  mkdir -p "$work"
  bash "$here/show_form.sh" prefix "$WINEPREFIX" >/dev/null
  wine reg add 'HKLM\Software\Classes\PowerPoint.Application\CurVer' /ve \
    /d "PowerPoint.Application.$version" /f >/dev/null
  if [ -n "$program" ]; then
    wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\powerpnt.exe' /ve \
      /d "$(winepath -w "$program")" /f >/dev/null
  fi
  status=0
  wine "$setup" /S || status=$?
  wineserver -w
  [ "$status" -eq 0 ] || { echo "the installer exited with $status for PowerPoint $year"; exit 1; }
  wine reg query 'HKCU\Software\Microsoft\Office\PowerPoint\Addins\Addlet14.Vantorelle' \
    >/dev/null 2>&1 || { echo "the installer did not register Addlet14 for PowerPoint $year"; exit 1; }
  bash "$0" run "$WINEPREFIX" "$driver" "$vanhost" "$work/insert" "$year-ribbon"
  bash "$0" run "$WINEPREFIX" "$check_driver" "$vanhost" "$work/check" "check-media-$year"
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
