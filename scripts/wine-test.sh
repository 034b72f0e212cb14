#!/usr/bin/env bash
# Runs a Windows exe under Wine in the tests' private prefix (scripts/wine-env.sh), on the current
# X display or, when there is none, on a private Xvfb. ctest calls it for every Windows test.
# Usage: scripts/wine-test.sh EXE [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec "$here/with-xvfb.sh" "$0" "$@"
fi
# shellcheck source=scripts/wine-env.sh
. "$here/wine-env.sh"
mkdir -p "$(dirname "$WINEPREFIX")"
# One prefix for every test: made once, by whichever test comes first.
(
  flock 9
  qb_wine_prefix
) 9>"$WINEPREFIX.lock"
# A wineserver left from an earlier run on another display would be reused and could not make
# windows: wait it out.
wineserver -w
exec wine "$@"
