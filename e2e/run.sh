#!/usr/bin/env bash
# The end-to-end tests: the real quillbox.exe under Wine on a private X server, driven from outside
# as a user would. Screenshots go to build/e2e-artifacts.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/scenarios.sh"
. "$(dirname "$0")/profiles.sh"

rm -rf "$QB_ARTIFACTS"
trap qb_cleanup EXIT
qb_begin_run

scenarios=${QB_E2E_SCENARIOS:-first_run operations replace phrases profiles hostile instances about}
for s in $scenarios; do
  "scenario_$s"
done

if qb_running "$QB_PROGRAM_PID"; then qb_exit_program || qb_fail "Exit at the end"; fi
qb_end_run "all scenarios"
