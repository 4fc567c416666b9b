# Sourced by the scripts that run Windows programs: a 32-bit Wine prefix of the
# project's own, quiet, with no prompts to install Mono or Gecko.
export WINEARCH=win32
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
