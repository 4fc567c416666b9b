#!/usr/bin/env bash
# The main job: installs what is missing, builds everything and the installer, then
# takes the road a user takes, under Wine on a virtual display. A fresh Wine prefix
# (which has no PowerPoint and no Flash Player: a Flash control file is planted as the
# tests plant it), the installer run silently for the PowerPoint 2003 build, then
# vanhost.exe (the PowerPoint stand-in) with the installed add-in: it clicks the
# Vantorelle button, the project's driver chooses a clock in the dialog and presses OK.
# Prints the shape that landed on the slide; pictures of the dialog and of the slide go
# to build/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

demo=$PWD/build/demo
rm -rf "$demo"
mkdir -p "$demo"
export WINEPREFIX=$demo/wineprefix
source scripts/wine-env.sh

echo "== a fresh Wine prefix"
bash tests/wine/show_form.sh prefix "$WINEPREFIX"

echo "== VantorelleSetup.exe /S /BUILD=Addlet11"
status=0
wine build/dist/VantorelleSetup.exe /S /BUILD=Addlet11 || status=$?
wineserver -w
if [ "$status" -ne 0 ]; then
  echo "the installer failed with exit code $status"
  exit 1
fi
wine reg query 'HKCU\Software\Microsoft\Office\PowerPoint\Addins\Addlet11.Vantorelle' |
  tr -d '\r' | grep -v '^$'

echo "== vanhost.exe --addin Addlet11.Vantorelle --click button, a clock chosen, OK"
bash tests/wine/vanhost.sh run "$WINEPREFIX" build/win32/tests/vanhost_driver.exe \
  build/win32/bin/vanhost.exe "$demo/work" demo

echo "== the shape on the slide"
node -e '
  const record = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  console.log(JSON.stringify(record.shapes, null, 2));' "$demo/work/record.json"

bmptopnm "$demo/work/dialog.bmp" 2>/dev/null | pnmtopng > "$demo/dialog.png"
bmptopnm "$demo/work/vanhost.bmp" 2>/dev/null | pnmtopng > "$demo/slide.png"
echo "pictures: build/demo/dialog.png, build/demo/slide.png"
