#!/usr/bin/env bash
# Plays movies in Ruffle inside Chromium (tests/templates) and checks what they show.
set -euo pipefail
cd "$(dirname "$0")/../tests/templates"
npm ci --no-audit --no-fund --loglevel=error
node --test
