# The soak run: a thousand operations and a hundred openings of the settings window against one
# running program, with its resident memory read from /proc along the way. Memory must stay flat:
# after a warm-up, what a round adds must not keep adding up. Sourced after lib.sh and
# settings_window.sh by the runner, or run directly (bash e2e/soak.sh [SCENARIO...]).

SOAK_OPERATIONS=${SOAK_OPERATIONS:-1000}
SOAK_OPENINGS=${SOAK_OPENINGS:-100}
# Growth allowed between the end of the warm-up and the end of the run. Wine itself keeps about
# 1 kB per GetClipboardData call, whatever the text's size: half a megabyte over the run. A leaked
# copy of the 20 kB clipboard text per read would add about 16 MB.
SOAK_MAX_GROWTH_KB=${SOAK_MAX_GROWTH_KB:-4096}

# The program's resident set in kB (Wine runs it as one Linux process).
soak_rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$QB_PROGRAM_PID/status" 2>/dev/null; }

# The X windows the program has: a window leaked per round would show here.
soak_window_count() { xdotool search --class quillbox.exe 2>/dev/null | wc -l; }

# soak_check WHAT SAMPLES...: samples are "count:kB"; the first after a fifth of the run is the
# base; the last may exceed it by at most SOAK_MAX_GROWTH_KB.
soak_check() {
  local what=$1
  shift
  local samples=("$@") n=$#
  [ "$n" -gt 0 ] || { qb_fail "$what: no memory samples"; return; }
  local base=${samples[$((n / 5))]#*:} last=${samples[$((n - 1))]#*:}
  qb_log "$what, resident kB after each step: ${samples[*]}"
  if [ -z "$base" ] || [ -z "$last" ]; then
    qb_fail "$what: the program's memory could not be read"
  elif [ $((last - base)) -gt "$SOAK_MAX_GROWTH_KB" ]; then
    qb_fail "$what: memory grew from $base kB to $last kB"
  else
    qb_pass "$what: memory flat ($base kB after warm-up, $last kB at the end)"
  fi
}

# A mixed SQL text of about 20 kB, so that a leaked copy of it per operation is plain to see.
soak_input() {
  local i
  for ((i = 0; i < 120; i++)); do
    printf "SELECT A.ID, A.名前 AS NAME, SUM(B.金額) AS TOTAL FROM 顧客 A LEFT JOIN 売上 B ON A.ID = B.ID WHERE A.区分 IN ('東京', '大阪') GROUP BY A.ID, A.名前 ORDER BY TOTAL DESC\n"
  done
}

# Operations by hot key: indent-plus-sql, then undo, over and over; each result is checked.
scenario_soak_operations() {
  qb_log "scenario: soak, $SOAK_OPERATIONS operations"
  sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P'
  sw_start || { qb_fail "soak: the program did not start"; return; }
  soak_input >"$QB_E2E/soak-input"
  qb_crlf <"$QB_E2E/soak-input" | qb_cli indent-plus-sql | tr -d '\r' >"$QB_E2E/soak-result"
  qb_clip_set_file "$QB_E2E/soak-input"
  qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/soak-input" ||
    { qb_fail "soak: could not set the clipboard"; return; }
  local i key expected samples=() step=$(((SOAK_OPERATIONS + 9) / 10))
  for ((i = 1; i <= SOAK_OPERATIONS; i++)); do
    if ((i % 2)); then key=z expected=soak-result; else key=u expected=soak-input; fi
    if ! qb_open_popup operation || ! qb_choose "$key" ||
        ! qb_wait 10 "operation $i" qb_clip_matches "$QB_E2E/$expected"; then
      qb_fail "soak: operation $i ($key) did not give its result"
      return
    fi
    ((i % step)) || samples+=("$i:$(soak_rss_kb)")
  done
  soak_check "$SOAK_OPERATIONS operations" "${samples[@]}"
}

# The settings window opened from the tray and closed, alternately by OK and by Cancel.
scenario_soak_settings_window() {
  qb_log "scenario: soak, $SOAK_OPENINGS openings of the settings window"
  qb_running "$QB_PROGRAM_PID" || {
    sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P' '&W|PHRASE|0|0' '&G|GROUP|0|2' 'one|1|1|0' 'two|2|1|0'
    sw_start || { qb_fail "soak: the program did not start"; return; }
  }
  local i samples=() windows_before windows_after step=$(((SOAK_OPENINGS + 9) / 10))
  windows_before=$(soak_window_count)
  for ((i = 1; i <= SOAK_OPENINGS; i++)); do
    if ! sw_open; then
      qb_fail "soak: opening $i of the settings window"
      return
    fi
    sw_tab $((i % 3))
    if ((i % 2)); then sw_ok; else sw_cancel; fi || {
      qb_fail "soak: closing the settings window after opening $i"
      return
    }
    ((i % step)) || samples+=("$i:$(soak_rss_kb)")
  done
  windows_after=$(soak_window_count)
  if [ "$windows_after" -le "$windows_before" ]; then
    qb_pass "soak: no window left behind ($windows_before X windows before, $windows_after after)"
  else
    qb_fail "soak: X windows grew from $windows_before to $windows_after"
  fi
  soak_check "$SOAK_OPENINGS openings of the settings window" "${samples[@]}"
  # Still at work afterwards.
  printf 'a\nb\n' >"$QB_E2E/soak-after"
  qb_clip_set_file "$QB_E2E/soak-after"
  if qb_wait 5 "the text on the clipboard" qb_clip_matches "$QB_E2E/soak-after" &&
      sw_operation d && qb_wait 10 "connect" qb_clip_is 'ab'; then
    qb_pass "soak: the program still works after the run"
  else
    qb_fail "soak: connect after the run"
  fi
}

SOAK_SCENARIOS="soak_operations soak_settings_window"

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  . "$(dirname "$0")/lib.sh"
  . "$(dirname "$0")/settings_window.sh"
  # shellcheck disable=SC2048
  qb_main soak ${*:-$SOAK_SCENARIOS}
fi
