#!/usr/bin/env bash
# The popups' keyboard under load: opens the operation popup many times by its hot key and by the
# tray icon and presses one access key each time, counting the openings whose first key press the
# menu did not take. Too long for every test run (about 15 minutes for the default counts with
# load); run it by hand: bash e2e/popup_keyboard.sh
#   POPUP_HOTKEY_OPENINGS (1000), POPUP_TRAY_OPENINGS (300): the openings of each kind.
#   POPUP_LOAD (the number of processors): busy processes started for the run, ended by their PID.
# Exits non-zero when any opening missed its key.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
[ -z "${POPUP_WINEDEBUG:-}" ] || export WINEDEBUG=$POPUP_WINEDEBUG

hotkey_openings=${POPUP_HOTKEY_OPENINGS:-1000}
tray_openings=${POPUP_TRAY_OPENINGS:-300}
load=${POPUP_LOAD:-$(nproc)}
load_pids=()

end_load() {
  local pid
  for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${load_pids[@]}"; do wait "$pid" 2>/dev/null; done
  load_pids=()
}
trap 'end_load; qb_cleanup' EXIT

# popup_round HOW COUNT: COUNT openings by HOW (hotkey or tray), each joining the clipboard's two
# lines or undoing that; prints the number of openings that missed their key.
popup_round() {
  local how=$1 count=$2 i key expected missed=0 lost=0
  for ((i = 1; i <= count; i++)); do
    qb_running "$QB_PROGRAM_PID" || { qb_fail "the program ended"; return 1; }
    if ((i % 2)); then key=d expected=ab; else key=u expected=$'a\nb'; fi
    if ! qb_open_popup "$how"; then
      qb_fail "$how opening $i: no popup"
      lost=$((lost + 1))
      continue
    fi
    xdotool key "$key"
    if ! qb_wait 3 "the popup to take $key" qb_popup_closed; then
      missed=$((missed + 1))
      qb_log "$how opening $i: the menu did not take $key"
      qb_focus_report
      qb_log "  the X focus window: $(xwininfo -id "$(xdotool getwindowfocus)" 2>/dev/null |
        grep -E 'xwininfo|geometry')"
      qb_shot "missed-$how-$i"
      # A second press, then a click beside the menu, so that the count goes on.
      xdotool key "$key"
      qb_wait 2 "the popup to take $key a second time" qb_popup_closed || {
        qb_log "$how opening $i: the second press of $key was missed too"
        xdotool mousemove 300 300 click 1
        qb_wait 5 "the popup to close after a click" qb_popup_closed
      }
    fi
    qb_wait 10 "operation $i" qb_clip_is "$expected" || {
      qb_fail "$how opening $i: the clipboard does not hold the result of $key"
      # Start again from the two lines, with a join next.
      qb_clip_set $'a\nb'
      ((i % 2)) && i=$((i + 1))
      [ "$QB_FAILURES" -lt 20 ] || { qb_log "too many failures; stopping"; return 1; }
    }
  done
  qb_log "$how: $count openings, $missed missed their key, $lost gave no popup"
  return $((missed + lost > 0))
}

qb_begin_run
qb_write_ini '[HotKey]' 'RightClick=Ctrl+Alt+O' 'TeikeiMenu=Ctrl+Alt+P'
qb_start || { qb_fail "the program did not start"; exit 1; }
for ((n = 0; n < load; n++)); do
  (while :; do :; done) &
  load_pids+=($!)
done
qb_log "load: $load busy processes"
qb_clip_set $'a\nb'
start=$SECONDS
popup_round hotkey "$hotkey_openings" || qb_fail "hot-key openings missed their key"
popup_round tray "$tray_openings" || qb_fail "tray openings missed their key"
end_load
qb_log "$((SECONDS - start)) s for $hotkey_openings hot-key and $tray_openings tray openings"
qb_exit_program || qb_fail "Exit at the end"
qb_end_run "popup keyboard measurement"
