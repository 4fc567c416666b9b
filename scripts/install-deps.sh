#!/usr/bin/env bash
# Installs every Debian package that building and testing need, on a fresh Debian 12 machine.
set -euo pipefail

need_sudo() { if [ "$(id -u)" -ne 0 ]; then echo sudo; fi; }
SUDO=$(need_sudo)

# rsvg-convert (librsvg2-bin) and icotool (icoutils) make the pictures from art/.
# lzma-dev is the LZMA SDK as C sources, compiled into every build for LZMA movies;
# pmccabe counts the lines of each function for the tests' length check.
native=(build-essential cmake ninja-build pkg-config git locales
        googletest libgtest-dev libgmock-dev libbenchmark-dev
        zlib1g-dev nlohmann-json3-dev libcli11-dev time
        lzma-dev pmccabe
        clang libclang-rt-14-dev haxe
        librsvg2-bin icoutils)
# nsis: makensis makes the Windows installer (with x64.nsh, its view of 64-bit Windows). fonts-wine, only recommended by Wine's
# packages, holds Tahoma (the dialogs' font) and Marlett (the caption buttons' glyphs:
# without it the close box shows the letter "r").
# The 64-bit build: g++-mingw-w64-x86-64 compiles it (mingw-w64-tools has its widl,
# libwine:amd64, which wine64 brings, the 64-bit stdole2.tlb); wine64 is the 64-bit
# loader its tests run under (wine alone brings only the 32-bit one).
windows=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 libz-mingw-w64-dev mingw-w64-tools
         libwine-dev wine wine32:i386 wine64 fonts-wine xvfb nsis)
# The README's pictures of the dialog are the Wine tests' BMP files, made PNG.
docs=(netpbm)
# The player movies are played in Ruffle inside Chromium, driven from Node.js; Chromium
# draws their device fonts, and needs a font with Chinese characters for the Chinese texts.
player=(chromium ffmpeg fonts-noto-cjk)
# Node.js may come from elsewhere than Debian (with its own npm); only add Debian's when
# there is none.
command -v node >/dev/null && command -v npm >/dev/null || player+=(nodejs npm)

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  $SUDO apt-get update
fi

todo=$(missing "${native[@]}" "${windows[@]}" "${docs[@]}" "${player[@]}")
if [ -n "$todo" ]; then
  $SUDO apt-get update
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $todo
fi

# Wine takes its ANSI code page from the Unix locale: the tests run Chinese sessions
# (code pages 936 and 950) under these two.
for name in zh_CN zh_TW; do
  locale -a | grep -qix "$name.utf8" || $SUDO localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
