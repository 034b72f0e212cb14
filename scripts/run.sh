#!/usr/bin/env bash
# Builds Quillbox and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh native
printf 'SELECT *\r\n  FROM T\r\n' | build/native/cli/quillbox-cli connect
echo
