#!/usr/bin/env bash
# End-to-end tests of quillbox.exe under Wine on a private X server (needs scripts/build.sh all
# first). Screenshots of the popups and dialogs are kept in build/e2e-artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
exec e2e/run.sh
