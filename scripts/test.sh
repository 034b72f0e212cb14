#!/usr/bin/env bash
# Installs what is missing, builds and runs every test stage. A stage that fails does not stop the
# later ones; a table of every stage's result and time comes at the end, and the exit status is
# non-zero when any stage failed.
# Usage: scripts/test.sh [STAGE...]   (no stage: all of them, in this order)
#   format    clang-format --dry-run -Werror over the C++ sources, and the layer check
#             (scripts/check_layers.py: no include points against the layers)
#   unit      native unit tests and command-line golden cases, then the same under ASan and UBSan,
#             then the tests of what runs on several threads under ThreadSanitizer
#   windows   the unit tests cross-compiled, under Wine (ctest in the Windows build)
#   package   the release zip: imports of Windows DLLs only, the size limit
#   e2e       quillbox.exe under Wine: the scenarios, the settings window, line ends and undo,
#             real SQL from notepad through the layout and back, what users of a tray tool expect,
#             the soak run
#   fuzz      every fuzzer for a bounded time, at most four at once
#   popup     (only when named) a short measurement of popups that must take their first key under
#             load. Under Wine the X focus now and then stays on the task bar while Windows holds
#             the popup's owner as foreground with the focus, and the menu then gets no keys; this
#             counts such openings, so it is a measurement, not a gate.
set -uo pipefail
cd "$(dirname "$0")/.."
all_stages=(format unit windows package e2e fuzz)
extra_stages=(popup)

stage_format() {
  git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
  python3 scripts/check_layers.py
}
stage_unit() {
  local status=0
  { scripts/build.sh native && ctest --preset native -j "$(nproc)"; } || status=1
  { scripts/build.sh clang-sanitize && ctest --preset clang-sanitize -j "$(nproc)"; } || status=1
  { scripts/build.sh clang-tsan && TSAN_OPTIONS=halt_on_error=1 build/clang-tsan/tests/quillbox_tests \
      --gtest_filter='*SideBySide*:*Share*:*WorkerPool*:*OutputThread*:CliOutput.*'; } || status=1
  return $status
}
stage_windows() {
  # The Win32 tests make real windows: all on one private X server.
  scripts/build.sh windows && scripts/with-xvfb.sh ctest --preset windows
}
stage_package() { scripts/package.sh; }
stage_deps() { scripts/install-deps.sh; }
# Each runner has its own row in the table; one failing does not skip the others.
stage_e2e_scenarios() { e2e_built && bash e2e/run.sh; }
stage_e2e_settings_window() { e2e_built && bash e2e/settings_window.sh; }
stage_e2e_line_ends() { e2e_built && bash e2e/line_ends.sh; }
stage_e2e_notepad_sql() { e2e_built && bash e2e/notepad_sql.sh; }
stage_e2e_tray_manners() { e2e_built && bash e2e/tray_manners.sh; }
# A short form of the measurement of popups under load (e2e/popup_keyboard.sh runs the long one).
stage_popup() {
  e2e_built && POPUP_HOTKEY_OPENINGS=50 POPUP_TRAY_OPENINGS=20 POPUP_SETTINGS_OPENINGS=5 \
    POPUP_LOAD=4 bash e2e/popup_keyboard.sh
}
stage_e2e_soak() { e2e_built && bash e2e/soak.sh; }
e2e_built() { scripts/build.sh native >/dev/null && scripts/build.sh windows >/dev/null; }
stage_fuzz() { scripts/build.sh clang-sanitize >/dev/null && scripts/fuzz.sh; }

names=()
results=()
times=()
# run NAME: runs stage_NAME in a subshell with its own error handling, and records the outcome.
run() {
  local start=$SECONDS result=ok
  echo "== $1"
  # Not in an "||" list: there errexit would be off inside the subshell.
  (set -eo pipefail; "stage_${1//-/_}")
  [ $? -eq 0 ] || result=FAILED
  names+=("$1")
  results+=("$result")
  times+=($((SECONDS - start)))
  echo "== $1: $result after $((SECONDS - start)) s"
}

stages=("$@")
[ "${#stages[@]}" -gt 0 ] || stages=("${all_stages[@]}")
for s in "${stages[@]}"; do
  case " ${all_stages[*]} ${extra_stages[*]} " in
    *" $s "*) ;;
    *) echo "usage: $0 [$(IFS="|"; echo "${all_stages[*]}|${extra_stages[*]}")]..." >&2; exit 2 ;;
  esac
done

run deps  # without them every later stage fails, and says why
for s in "${stages[@]}"; do
  if [ "$s" = e2e ]; then
    run e2e-scenarios
    run e2e-settings-window
    run e2e-line-ends
    run e2e-notepad-sql
    run e2e-tray-manners
    run e2e-soak
  else
    run "$s"
  fi
done

failed=0
printf '\n%-22s %-7s %8s\n' stage result seconds
for i in "${!names[@]}"; do
  printf '%-22s %-7s %8s\n' "${names[$i]}" "${results[$i]}" "${times[$i]}"
  [ "${results[$i]}" = ok ] || failed=$((failed + 1))
done
if [ "$failed" -gt 0 ]; then
  echo "$failed stage(s) failed"
  exit 1
fi
echo "all stages passed"
