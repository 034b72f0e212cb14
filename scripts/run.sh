#!/usr/bin/env bash
# Builds Quillbox and starts it. On Linux with a display, quillbox.exe runs under Wine in a
# desktop window of its own, whose task bar shows the tray icon (right click: the operation popup;
# Ctrl+Alt+P: the phrase popup). Without a display, the command-line tool runs on an example.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh native
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: showing the command-line tool instead of the resident program."
  printf 'SELECT *\r\n  FROM T\r\n' | build/native/cli/quillbox-cli connect
  echo
  exit 0
fi
scripts/build.sh windows
# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh
qb_wine_prefix
echo "Starting quillbox.exe (its settings file is build/windows/app/quillbox.ini)."
cd build/windows/app
exec wine explorer /desktop=Quillbox,1024x768 quillbox.exe
