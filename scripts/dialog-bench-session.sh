# Sourced by the dialog's benchmarks (bench-dialog.sh, bench-dialog-memory.sh) with
# `build` set: builds the benchmark program $1, makes the Wine tests' kind of prefix (a
# Wine desktop and a planted Flash control), and sets `folder` (an empty presentation
# folder, removed on exit) and `dll`. wine_session runs a program in a Wine session of its
# own on a virtual display.
cmake --build "$build" -j2 --target "$1"
prefix=$PWD/$build/bench/wineprefix-dialog
bash tests/wine/show_form.sh prefix "$prefix" >/dev/null
export WINEPREFIX=$prefix
source scripts/wine-env.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="Z:${work//\//\\}\\"
dll=$(winepath -w "$build/bin/Vantorelle.dll")

wine_session() {
  # The first program of a session starts Wine's desktop (see tests/wine/show_form.sh).
  xvfb-run -a sh -c 'wine cmd /c exit 0 && sleep 2 && exec wine "$@"' sh "$@"
  wineserver -w
}
