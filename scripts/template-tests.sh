#!/usr/bin/env bash
# Plays movies in Ruffle inside Chromium (tests/templates) and checks what they show.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
# The movies to play: those of the native build unless told otherwise.
export VANTORELLE_TEMPLATES="${VANTORELLE_TEMPLATES:-$repo/build/native/templates}"
cd "$repo/tests/templates"
npm ci --no-audit --no-fund --loglevel=error
node --test
