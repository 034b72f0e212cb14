#!/usr/bin/env bash
# Builds Quillbox and starts it: on Linux, quillbox.exe under Wine with its tray icon in Wine's
# virtual desktop (on the current X display, or on a private Xvfb when there is none, with a
# screenshot in build/run/screen.png). The settings file lives in build/run/prefix/drive_c/Quillbox.
# Ends when the program ends (its popup item "終了(&E)").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh native
scripts/build.sh windows
printf 'SELECT *\r\n  FROM T\r\n' | build/native/cli/quillbox-cli connect
echo

# shellcheck source=e2e/lib.sh
. e2e/lib.sh
QB_E2E=$QB_BUILD/run
QB_ARTIFACTS=$QB_E2E
mkdir -p "$QB_E2E"
trap qb_cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  qb_start_x
fi
# The prefix (and so the settings file) is kept from one run to the next.
if [ ! -f "$QB_E2E/prefix/.qb-e2e-ready" ]; then
  qb_make_prefix
  touch "$WINEPREFIX/.qb-e2e-ready"
else
  export WINEPREFIX=$QB_E2E/prefix
  QB_APP_DIR=$WINEPREFIX/drive_c/Quillbox
fi
qb_start_wineserver
qb_install quillbox.exe
qb_start_program quillbox.exe
pid=$QB_LAST_PID
# The first start writes the settings file once the main form (and its tray icon) exists.
if qb_wait 30 "the program to start" test -f "$(qb_ini)"; then
  sleep 1  # let the task bar paint the icon before the picture is taken
  qb_shot screen
  echo "Quillbox is running in the tray of Wine's desktop on $DISPLAY (screenshot: build/run/screen.png)."
fi
wait "$pid" || true
