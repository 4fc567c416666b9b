#!/usr/bin/env bash
# Plays movies in Ruffle inside Chromium (tests/templates) and checks what they show.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
# The movies to play, and the tool that writes the user's files as the dialog does:
# those of the native build unless told otherwise.
export VANTORELLE_TEMPLATES="${VANTORELLE_TEMPLATES:-$repo/build/native/templates}"
export VANTORELLE_TOOL="${VANTORELLE_TOOL:-$repo/build/native/bin/vantorelle}"
# The dialog's previews of the players, which must show what the players show.
export VANTORELLE_PREVIEWS="${VANTORELLE_PREVIEWS:-$repo/build/native/artwork/previews}"
cd "$repo/tests/templates"
npm ci --no-audit --no-fund --loglevel=error
node --test
