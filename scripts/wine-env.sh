# Sourced by the scripts that run Windows programs: a 32-bit Wine prefix of the
# project's own, quiet, with no prompts to install Mono or Gecko.
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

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
