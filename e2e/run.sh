#!/usr/bin/env bash
# The end-to-end tests: the real quillbox.exe under Wine on a private X server, driven from outside
# as a user would. Screenshots go to build/e2e-artifacts.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/scenarios.sh"

mkdir -p "$QB_E2E"
rm -rf "$QB_ARTIFACTS"
: >"$QB_E2E/program.log"
trap qb_cleanup EXIT
for exe in "$QB_BUILD/windows/app/quillbox.exe" "$QB_BUILD/native/cli/quillbox-cli"; do
  [ -x "$exe" ] || { echo "e2e: $exe is missing; build first (scripts/build.sh all)" >&2; exit 1; }
done

qb_start_x || exit 1
qb_make_prefix
qb_install quillbox.exe

scenarios=${QB_E2E_SCENARIOS:-first_run operations replace phrases hostile instances about}
for s in $scenarios; do
  "scenario_$s"
done

if qb_running "$QB_PROGRAM_PID"; then qb_exit_program || qb_fail "Exit at the end"; fi
if [ "$QB_FAILURES" -gt 0 ]; then
  qb_log "$QB_FAILURES failure(s); screenshots in $QB_ARTIFACTS"
  exit 1
fi
qb_log "all scenarios passed; screenshots in $QB_ARTIFACTS"
