#!/usr/bin/env bash
# The main job: installs what is missing, builds everything, then runs the tool.
# Today the tool reads the header of a movie that the project ships, with the native
# build and with the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
source scripts/wine-env.sh

movie=tests/data/swf/swfobject__swfobject_test.swf
build/native/bin/vantorelle swf-info "$movie"
wine build/win32/bin/vantorelle.exe swf-info --json "Z:$(pwd)/$movie"
