# What users of a tray tool expect, end to end: hot keys that another program holds or that repeat,
# balloons instead of silence, the first phrase popup, the settings window's place, popups that
# open away from the task bar, the clipboard given back after a paste, and start with Windows.
# Sourced after lib.sh and settings_window.sh (for its window positions and helpers), or run
# directly: bash e2e/tray_manners.sh [SCENARIO...].

TM_INI_BASE=('[HotKey]' 'RightClick=Ctrl+Alt+O' 'TeikeiMenu=Ctrl+Alt+P')

# A copy that 終了 does not end is ended by its PID (qb_stop), or the next start would only make
# it say that it runs, and every later scenario would fail with it.
tm_stop() {
  qb_running "$QB_PROGRAM_PID" || return 0
  if sw_window_open; then
    xdotool key Escape
    qb_wait 5 "the settings window to close" sw_window_closed || sw_cancel
  fi
  qb_stop
}

# tm_start INI-LINES...: the program on a settings file of those lines (none: no file at all).
tm_start() {
  tm_stop
  rm -f "$(qb_ini)"
  [ $# -gt 0 ] && qb_write_ini "$@"
  qb_start_program quillbox.exe
  QB_PROGRAM_PID=$QB_LAST_PID
  qb_ready
}

# The window's geometry is "X Y WIDTH HEIGHT".
tm_settings_geometry() { qb_geometry "$(qb_visible_window 'Quillbox Setting')"; }

# 7. A hot key another program holds: a balloon at start-up naming it; OK keeps the window open
#    with a message while it is held; the same key on both rows is refused.
scenario_manners_hot_keys() {
  qb_log "scenario: hot keys that are taken or repeated"
  cp "$QB_BUILD/windows/tests/qb_hot_key_holder.exe" "$QB_APP_DIR/"
  rm -f "$QB_APP_DIR/hk-held" "$QB_APP_DIR/hk-release"
  # MOD_CONTROL | MOD_ALT, 'P'
  wine 'C:\Quillbox\qb_hot_key_holder.exe' 3 80 'C:\Quillbox\hk-held' 'C:\Quillbox\hk-release' \
    >>"$QB_E2E/program.log" 2>&1 &
  local holder=$!
  QB_PIDS+=($holder)
  qb_wait 15 "the other program to hold Ctrl+Alt+P" test -f "$QB_APP_DIR/hk-held" ||
    { qb_fail "hot keys: the holder did not take Ctrl+Alt+P"; return; }
  tm_start "${TM_INI_BASE[@]}" '[Other]' 'FormLeft=0' 'FormTop=0' ||
    { qb_fail "hot keys: the program did not start"; return; }
  if qb_wait 20 "the balloon about Ctrl+Alt+P" \
      qb_balloon_says 'Ctrl+Alt+P（定型文ポップアップメニュー）は他のプログラムが使用'; then
    qb_shot balloon-hot-key-taken
    qb_pass "a hot key held by another program is named in a balloon at start-up"
  else
    qb_fail "hot keys: no balloon naming Ctrl+Alt+P (balloons: $(qb_balloons | tr '\n' '|'))"
  fi
  # OK while the key is still held: a message, and the window stays open.
  sw_open || { qb_fail "hot keys: the settings window did not open"; return; }
  sw_click "${SW_OK[@]}"
  if qb_await_keyboard Quillbox; then
    qb_shot message-hot-key-taken
    xdotool key Return
    qb_wait 10 "the message to close" qb_dialog_closed Quillbox
    sw_window_open && qb_pass "OK with a taken hot key says so and keeps the window open" ||
      qb_fail "hot keys: the window closed after the message"
  else
    qb_fail "hot keys: OK with a taken key gave no message"
  fi
  touch "$QB_APP_DIR/hk-release"
  qb_wait 15 "the holder to let go" qb_ended "$holder"
  sw_ok && qb_pass "once the key is free, OK closes the window" ||
    qb_fail "hot keys: OK did not close the window after the key was freed"
  qb_clip_set 'before'
  if qb_retry 10 "the phrase popup" "xdotool key ctrl+alt+p" qb_popup_visible; then
    xdotool key Escape
    qb_wait 5 "the popup to close" qb_popup_closed
    qb_pass "the freed key works after OK"
  else
    qb_fail "hot keys: Ctrl+Alt+P does not open the phrase popup after OK"
  fi
  # Both rows set to one key: refused, nothing saved.
  sw_open || { qb_fail "hot keys: the settings window did not open again"; return; }
  sw_tab 2
  sw_tabs 10  # the hot-key box, row 0 selected
  xdotool key ctrl+alt+p
  xdotool key Tab space  # 適用
  sw_click "${SW_OK[@]}"
  if qb_await_keyboard Quillbox; then
    qb_shot message-same-hot-key
    xdotool key Return
    qb_wait 10 "the refusal to close" qb_dialog_closed Quillbox
    if sw_window_open && qb_ini_has 'RightClick=Ctrl+Alt+O'; then
      qb_pass "the same key on both rows is refused with a message"
    else
      qb_fail "hot keys: the repeated key closed the window or reached the file"
    fi
  else
    qb_fail "hot keys: the same key on both rows was not refused"
  fi
  sw_cancel
}

# 8. No silent failures: no text on the clipboard, a second start, a failing link; Enter is OK
#    in the Replace dialog.
scenario_manners_notices() {
  qb_log "scenario: balloons and messages instead of silence"
  tm_start "${TM_INI_BASE[@]}" '[Other]' 'FormLeft=0' 'FormTop=0' ||
    { qb_fail "notices: the program did not start"; return; }
  convert -size 16x16 xc:red "png:$QB_E2E/red.png"
  xclip -selection clipboard -t image/png -i "$QB_E2E/red.png" >/dev/null 2>&1 </dev/null
  qb_wait 5 "an image on the clipboard" \
    sh -c 'xclip -selection clipboard -o -t TARGETS 2>/dev/null </dev/null | grep -q image/png'
  if qb_open_popup hotkey && qb_choose d &&
      qb_wait 15 "the balloon" qb_balloon_says 'クリップボードにテキストがありません'; then
    qb_shot balloon-no-text
    qb_pass "an operation without text on the clipboard says so in a balloon"
  else
    qb_fail "notices: no balloon for a clipboard without text"
  fi
  qb_start_program quillbox.exe
  local second=$QB_LAST_PID
  if qb_wait 15 "the second start to end" qb_ended "$second" &&
      qb_wait 15 "the balloon" qb_balloon_says 'Quillbox は既に起動しています'; then
    qb_shot balloon-already-running
    qb_pass "a second start makes the running program say that it runs"
  else
    qb_fail "notices: no balloon for a second start"
  fi
  # Enter in the Replace dialog is OK.
  printf 'foo Foo\n' >"$QB_E2E/input"
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the clipboard" qb_clip_matches "$QB_E2E/input"
  qb_expect "$QB_E2E/expected" replace --set Search=foo --set Replace=bar
  if qb_open_popup hotkey && qb_choose r && qb_await_keyboard 置換; then
    xdotool type foo
    xdotool key Tab
    xdotool type bar
    xdotool key Return
    qb_wait 10 "the result" qb_clip_matches "$QB_E2E/expected" &&
      qb_pass "Enter in the Replace dialog runs the replace" ||
      qb_fail "notices: Enter in the Replace dialog did not replace"
  else
    qb_fail "notices: no Replace dialog"
  fi
  # The About box's link to a help page that is not there.
  rm -f "$QB_APP_DIR/quillbox.html"
  sw_open || { qb_fail "notices: the settings window did not open"; return; }
  xdotool key F10 Down Down Return
  if qb_await_keyboard バージョン情報; then
    local x y w h
    read -r x y w h <<<"$(qb_geometry "$(qb_visible_window バージョン情報)")"
    # The link's line, 80 pixels down the client area, below the caption.
    xdotool mousemove $((x + 60)) $((y + h - 165 + 87)) click 1
    if qb_await_keyboard Quillbox; then
      qb_shot message-link-failed
      xdotool key Return
      qb_wait 10 "the message to close" qb_dialog_closed Quillbox
      qb_pass "a link that cannot be opened says why"
    else
      qb_fail "notices: the failing link said nothing"
    fi
    xdotool key Escape
    qb_wait 10 "the About box to close" qb_dialog_closed バージョン情報
  else
    qb_fail "notices: no About box"
  fi
  cp "$QB_BUILD/windows/app/quillbox.html" "$QB_APP_DIR/"  # the help page back
  sw_cancel
}

# 9. A fresh install's phrase popup: a line saying there are no phrases, and an item that opens
#    the settings window on the phrase tab, its tree ready for Shift+Ins (an empty tree's add).
scenario_manners_first_phrase_popup() {
  qb_log "scenario: the first phrase popup"
  tm_start || { qb_fail "first popup: the program did not start"; return; }
  if qb_open_popup phrase; then
    qb_shot phrase-popup-empty
    qb_choose a
    if qb_await_keyboard 'Quillbox Setting'; then
      xdotool key shift+Insert
      if qb_await_keyboard 定型文登録; then
        qb_shot first-phrase-dialog
        qb_pass "the empty phrase popup leads to the phrase tab, its tree ready for Shift+Ins"
        xdotool key Escape
        qb_wait 10 "the item dialog to close" qb_dialog_closed 定型文登録
      else
        qb_fail "first popup: Shift+Ins did not reach the phrase tree"
      fi
      xdotool key Escape
      qb_wait 10 "the settings window to close" sw_window_closed
    else
      qb_fail "first popup: its item did not open the settings window"
    fi
  else
    qb_fail "first popup: Ctrl+Alt+P opened nothing"
  fi
}

# 10. A long title in a tree with a vertical scroll bar ends in an ellipsis before the bar: the
#     few pixels left of the bar on its row are background, not letters cut off by the bar.
scenario_manners_long_titles() {
  qb_log "scenario: long titles beside the scroll bar"
  local items=('長いタイトルの定型文の例、スクロールバーが出てもタイトルの最後は省略記号で示されます|x|0|0')
  local i fixed
  for i in $(seq 1 30); do items+=("item$i|d|0|0"); done
  mapfile -t fixed < <(sw_fixed_lines "${items[@]}")
  tm_start '[Fixed]' "Count=${#items[@]}" "${fixed[@]}" "${TM_INI_BASE[@]}" \
    '[Other]' 'FormLeft=0' 'FormTop=0' || { qb_fail "long titles: the program did not start"; return; }
  sw_open || { qb_fail "long titles: the settings window did not open"; return; }
  sw_tab 1
  xdotool mousemove 700 600 sleep 0.5
  local shot=$QB_ARTIFACTS/long-title-scroll-bar.png
  qb_window_shot long-title-scroll-bar 'Quillbox Setting'
  # The bar's left edge: the first pixel that is not white right of a short title's row.
  local row2=$((SW_TREE_ROW0_Y + 3 * SW_TREE_ROW_H)) bar
  bar=$(convert "$shot" -crop 200x1+150+$row2 +repage txt:- 2>/dev/null |
    awk -F'[,:]' 'NR > 1 && $0 !~ /#FFFFFF/ { print $1 + 150; exit }')
  local colours
  colours=$(convert "$shot" -crop 5x$((SW_TREE_ROW_H - 2))+$((bar - 5))+$((SW_TREE_ROW0_Y - 7)) \
    +repage -format %k info: 2>/dev/null)
  if [ -n "$bar" ] && [ "$colours" = 1 ]; then
    qb_pass "a long title ends before the scroll bar (at x $bar)"
  else
    qb_fail "long titles: the title runs under the scroll bar (bar at ${bar:-?}, $colours colours)"
  fi
  sw_cancel
}

# 11. The settings window: centred the first time, then where it was left, across a restart, and
#     pulled back onto the screen from a place that is off it.
scenario_manners_settings_place() {
  qb_log "scenario: where the settings window opens"
  tm_start "${TM_INI_BASE[@]}" || { qb_fail "place: the program did not start"; return; }
  sw_open || { qb_fail "place: the settings window did not open"; return; }
  local x y w h
  read -r x y w h <<<"$(tm_settings_geometry)"
  if [ $((2 * x + w - QB_DESKTOP_W)) -ge -4 ] && [ $((2 * x + w - QB_DESKTOP_W)) -le 4 ] &&
      [ "$y" -gt 0 ] && [ $((y + h)) -lt "$QB_DESKTOP_H" ]; then
    qb_pass "the first opening is centred ($x,$y ${w}x$h)"
  else
    qb_fail "place: the first opening is at $x,$y ${w}x$h, not centred"
  fi
  # Dragged by its caption 200 pixels left and 100 up, then closed.
  xdotool mousemove $((x + 150)) $((y + 10)) mousedown 1 sleep 0.2
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((x + 150 - 20 * i)) $((y + 10 - 10 * i)) sleep 0.05
  done
  xdotool mouseup 1 sleep 0.3
  local mx my
  read -r mx my _ _ <<<"$(tm_settings_geometry)"
  [ "$mx" -lt "$x" ] || qb_fail "place: the drag did not move the window ($mx,$my)"
  xdotool key Escape
  qb_wait 10 "the settings window to close" sw_window_closed
  if qb_wait 10 "the place in the file" qb_ini_has "FormLeft=$mx" && qb_ini_has "FormTop=$my"; then
    qb_pass "closing keeps where the window was left ($mx,$my)"
  else
    qb_fail "place: FormLeft=$mx FormTop=$my not in the file"
  fi
  qb_exit_program || qb_fail "place: Exit"
  qb_start_program quillbox.exe
  QB_PROGRAM_PID=$QB_LAST_PID
  qb_ready
  sw_open
  local rx ry
  read -r rx ry _ _ <<<"$(tm_settings_geometry)"
  [ "$rx,$ry" = "$mx,$my" ] && qb_pass "after a restart it opens where it was left" ||
    qb_fail "place: after a restart at $rx,$ry, not $mx,$my"
  xdotool key Escape
  qb_wait 10 "the settings window to close" sw_window_closed
  tm_start "${TM_INI_BASE[@]}" '[Other]' 'FormLeft=5000' 'FormTop=-3000'
  sw_open
  read -r x y w h <<<"$(tm_settings_geometry)"
  if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$QB_DESKTOP_W" ] &&
      [ $((y + h)) -le "$QB_DESKTOP_H" ]; then
    qb_pass "a place off every monitor is pulled back onto the screen ($x,$y)"
  else
    qb_fail "place: a place off the screen opened at $x,$y ${w}x$h"
  fi
  xdotool key Escape
  qb_wait 10 "the settings window to close" sw_window_closed
}

# 12. The tray popup opens upward from the pointer on the bottom task bar; a popup in the upper
#     left opens downward to the right as before.
scenario_manners_popup_upward() {
  qb_log "scenario: popups open away from the task bar"
  tm_start "${TM_INI_BASE[@]}" || { qb_fail "popup: the program did not start"; return; }
  local px=$((QB_DESKTOP_W - 11)) py=$((QB_DESKTOP_H - 10)) x y w h
  if qb_open_popup tray; then
    read -r x y w h <<<"$(qb_geometry "$(qb_popup_window)")"
    qb_shot tray-popup-upward
    if [ $((y + h)) -le $((py + 1)) ] && [ $((y + h)) -ge $((py - 4)) ] &&
        [ $((x + w)) -le $((px + 1)) ] && [ $((x + w)) -ge $((px - 4)) ]; then
      qb_pass "the tray popup opens upward and leftward from the pointer ($x,$y ${w}x$h)"
    else
      qb_fail "popup: the tray popup is at $x,$y ${w}x$h for the pointer at $px,$py"
    fi
    xdotool key Escape
    qb_wait 5 "the popup to close" qb_popup_closed
  else
    qb_fail "popup: the tray opened nothing"
  fi
  xdotool mousemove 100 120
  if qb_open_popup hotkey; then
    read -r x y w h <<<"$(qb_geometry "$(qb_popup_window)")"
    [ "$x" -ge 99 ] && [ "$x" -le 104 ] && [ "$y" -ge 119 ] && [ "$y" -le 124 ] &&
      qb_pass "a popup in the upper left opens downward to the right ($x,$y)" ||
      qb_fail "popup: the popup for the pointer at 100,120 is at $x,$y"
    xdotool key Escape
    qb_wait 5 "the popup to close" qb_popup_closed
  else
    qb_fail "popup: the hot key opened nothing"
  fi
}

# The clipboard holds the text, put there by the program: Wine, not xclip, owns the X selection
# (only Wine offers MULTIPLE), so the text is no longer the one xclip set before the paste.
tm_clip_given_back() {
  qb_clip_is "$1" &&
    xclip -selection clipboard -o -t TARGETS 2>/dev/null </dev/null | grep -qx MULTIPLE
}

# 13. A phrase pasted into notepad gives the clipboard back: a text, then an image.
scenario_manners_restore_clipboard() {
  qb_log "scenario: the clipboard given back after a paste"
  tm_start '[Fixed]' 'DirectOutput=1' 'OutputKeyCode=1' 'RestoreClipboard=1' 'Count=1' \
    '1T=挨拶(&G)' '1D=こんにちは、世界' '1L=0' '1C=0' "${TM_INI_BASE[@]}" ||
    { qb_fail "restore: the program did not start"; return; }
  qb_running "${QB_NOTEPAD_PID:-0}" || qb_start_notepad || { qb_fail "restore: no notepad"; return; }
  qb_clear_notepad
  qb_clip_set 'the user’s own text'
  qb_wait 5 "the clipboard" qb_clip_is 'the user’s own text'
  qb_focus_notepad
  qb_open_popup phrase && qb_choose g
  printf 'こんにちは、世界' >"$QB_E2E/expected"
  if qb_wait 10 "the text back on the clipboard" tm_clip_given_back 'the user’s own text' &&
      qb_notepad_is "$QB_E2E/expected"; then
    qb_pass "after the paste the text from before is back on the clipboard"
  else
    qb_fail "restore: text (notepad holds: $(cat "$QB_E2E/notepad" 2>/dev/null), clipboard: $(qb_clip_get))"
  fi
  convert -size 24x16 xc:blue -fill yellow -draw 'rectangle 4,4 12,10' "png:$QB_E2E/image.png"
  qb_clear_notepad
  xclip -selection clipboard -t image/png -i "$QB_E2E/image.png" >/dev/null 2>&1 </dev/null
  qb_focus_notepad
  qb_open_popup phrase && qb_choose g
  tm_image_back() {
    xclip -selection clipboard -o -t image/png 2>/dev/null </dev/null >"$QB_E2E/image-back.png" &&
      compare -metric AE "$QB_E2E/image.png" "$QB_E2E/image-back.png" null: 2>/dev/null
  }
  sleep 0.5
  if qb_wait 10 "the image back on the clipboard" tm_image_back && qb_notepad_is "$QB_E2E/expected"; then
    qb_pass "after the paste the image from before is back on the clipboard"
  else
    qb_fail "restore: image (notepad holds: $(cat "$QB_E2E/notepad" 2>/dev/null), targets: $(xclip -selection clipboard -o -t TARGETS 2>/dev/null </dev/null | tr '\n' ' '))"
  fi
}

# 14. "Windows の起動時に実行する" adds and removes this exe under the Run key, and shows the key's
#     real state.
tm_startup_box() {
  # The Other tab's check box at 96 DPI, the window at the desktop's top-left corner.
  sw_tab 2
  sw_click 40 291
}
scenario_manners_start_with_windows() {
  qb_log "scenario: start with Windows"
  wine reg delete "$qb_run_key" /v quillbox /f >/dev/null 2>&1
  tm_start "${TM_INI_BASE[@]}" '[Other]' 'FormLeft=0' 'FormTop=0' ||
    { qb_fail "startup: the program did not start"; return; }
  local want='"C:\Quillbox\quillbox.exe"'
  sw_open && tm_startup_box
  qb_window_shot settings-other-startup 'Quillbox Setting'
  sw_ok
  if qb_run_entry | grep -qF -- "REG_SZ    $want"; then
    qb_pass "checked and OK: the Run key starts this exe"
  else
    qb_fail "startup: no Run entry after OK ($(qb_run_entry | tr '\n' '|'))"
  fi
  sw_open && tm_startup_box && sw_ok
  if ! qb_run_entry | grep -q REG_SZ; then
    qb_pass "unchecked and OK: the entry is gone"
  else
    qb_fail "startup: the entry is still there after unchecking"
  fi
  # Changed behind the program's back: the box shows the key as it is, so one click unchecks it.
  wine reg add "$qb_run_key" /v quillbox /d "$want" /f >/dev/null 2>&1
  sw_open && tm_startup_box && sw_ok
  if ! qb_run_entry | grep -q REG_SZ; then
    qb_pass "the box shows the Run key's real state"
  else
    qb_fail "startup: the box did not show the entry added from outside"
  fi
  # Cancel changes nothing.
  sw_open && tm_startup_box && sw_cancel
  qb_run_entry | grep -q REG_SZ && qb_fail "startup: Cancel added the entry" ||
    qb_pass "Cancel leaves the Run key alone"
}

TM_SCENARIOS="manners_hot_keys manners_notices manners_first_phrase_popup manners_long_titles
  manners_settings_place
  manners_popup_upward manners_restore_clipboard manners_start_with_windows"

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  . "$(dirname "$0")/lib.sh"
  . "$(dirname "$0")/settings_window.sh"
  # A folder of its own, as every runner has: the root holds the other runners' screenshots, their
  # failures' among them.
  QB_ARTIFACTS=$QB_ARTIFACTS/tray-manners
  rm -rf "$QB_ARTIFACTS"
  trap 'tm_stop; qb_cleanup' EXIT
  qb_begin_run
  for s in ${*:-$TM_SCENARIOS}; do "scenario_$s"; done
  tm_stop
  qb_end_run "tray manners scenarios"
fi
