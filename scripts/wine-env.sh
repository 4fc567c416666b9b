# Sourced by the scripts that run Windows programs: a 32-bit Wine prefix of the
# project's own, quiet, with no prompts to install Mono or Gecko.
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Where the scenarios pictured for the README run: a presentation where a user keeps
# one, on the prefix's own C: drive, so that no build folder shows in the pictures. The
# run's files are moved to the test's own folder afterwards.
wine_documents_folder() {
  echo "$WINEPREFIX/drive_c/users/Public/Documents/Talk"
}

# Moves what a run left in `run` to the test's folder `work`, when they differ.
wine_keep_run() {
  local run=$1 work=$2
  [ "$run" = "$work" ] && return 0
  cp -r "$run"/. "$work"/
  rm -rf "$run"
}

# Debian's Wine looks for its own fonts (package fonts-wine) in a folder that does not
# resolve, so a prefix has neither Tahoma, the dialogs' font, nor Marlett, whose glyphs
# the caption buttons are (the close box shows the letter "r"). A prefix's own Fonts
# folder is read, so the scripts that make a prefix copy them there.
wine_prefix_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [ -d "$fonts" ] || return 0
  local font
  for font in /usr/share/wine/fonts/*.ttf; do
    [ -f "$font" ] && cp -n "$font" "$fonts/"
  done
  return 0
}
