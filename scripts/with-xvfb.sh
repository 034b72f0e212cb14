#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb server, which it starts on a free display
# number and ends afterwards (only the server it started). Exits with the command's status.
set -euo pipefail
fdfile=$(mktemp)
# -displayfd: the server picks a free display number and tells it; no race with other servers.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -f "$fdfile"' EXIT
display=""
for _ in $(seq 1 100); do
  [ -s "$fdfile" ] && display=:$(head -n1 "$fdfile") && DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  display=""
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -n "$display" ] || { echo "with-xvfb: Xvfb did not answer" >&2; exit 1; }
DISPLAY=$display "$@"
