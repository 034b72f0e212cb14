#!/usr/bin/env bash
# The end-to-end tests: the real quillbox.exe under Wine on a private X server, driven from outside
# as a user would. Screenshots go to build/e2e-artifacts.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/scenarios.sh"
. "$(dirname "$0")/profiles.sh"

# shellcheck disable=SC2086
qb_main scenarios ${QB_E2E_SCENARIOS:-first_run operations replace phrases profiles hostile instances about}
