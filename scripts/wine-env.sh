# Sourced by the scripts that run Windows programs: a 32-bit Wine prefix of the
# project's own, quiet, with no prompts to install Mono or Gecko. VANTORELLE_WINE_BITS=64
# asks for a 64-bit prefix instead (the 64-bit build's tests), which runs 32-bit programs
# too; it must be a prefix of its own, since Wine keeps a prefix's bitness for good.
if [ "${VANTORELLE_WINE_BITS:-32}" = 64 ]; then
  export WINEARCH=win64
  _default_prefix=build/wineprefix64
else
  export WINEARCH=win32
  _default_prefix=build/wineprefix
fi
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/$_default_prefix}"
unset _default_prefix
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
