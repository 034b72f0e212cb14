# The settings window end to end: tabs, OK and Cancel, the hot-key list, the phrase editor, the
# tree list's tooltip, and screenshots at 96 and 144 DPI. Sourced after lib.sh by the runner, or
# run directly (bash e2e/settings_window.sh [SCENARIO...]).
#
# The window opens at the top-left corner of the desktop (its place in the settings file); the
# mouse positions below are its controls at 96 DPI. Everything else goes by keyboard, as a user without a mouse would.

SW_DPI=96
SW_TAB_X=(35 88 144)
SW_TAB_Y=51
SW_OK=(57 465)
SW_CANCEL=(165 465)
SW_CLOSE_BOX=(319 12)
SW_HOTKEY_ROW_X=70
SW_HOTKEY_ROW_Y=(352 366)
SW_TREE_X=37  # on the labels of top-level rows: a drag starts only on a label
SW_TREE_ROW0_Y=90
SW_TREE_ROW_H=17

# The phrase list's lines in section Fixed from items given as "title|data|level|children".
sw_fixed_lines() {
  local n=0 item title data level children
  for item in "$@"; do
    n=$((n + 1))
    IFS='|' read -r title data level children <<<"$item"
    printf '%s\n' "${n}T=$title" "${n}D=$data" "${n}L=$level" "${n}C=$children"
  done
}

# A settings file with the defaults, the two hot keys given and the phrase items given. The
# program reads it when it starts, so any running copy is ended first.
sw_ini() {
  qb_stop
  local right=$1 teikei=$2
  QB_OP_KEY=$(sw_xkey "$right")
  QB_PHRASE_KEY=$(sw_xkey "$teikei")
  shift 2
  local fixed=()
  mapfile -t fixed < <(sw_fixed_lines "$@")
  local count=$#
  qb_write_ini '[SQL]' 'Hensu=StrSQL' 'Dainyu==' 'Kugiri="' 'Renketsu=+' 'Last=' \
    'PlusLastSpace=0' 'FirstLineNull=1' 'AutoKaigyo=1' 'KyoseiKaigyo=0' 'ToUpper=1' \
    'AddSpaceAS=1' 'LastKanma=1' 'IndentCnt=4' 'MaxKetasuAS=80' '' \
    '[Fixed]' 'DirectOutput=0' 'OutputKeyCode=1' "Count=$count" "${fixed[@]}" '' \
    '[Replace]' 'Search=' 'Replace=' 'Kubetsu=0' '' \
    '[HotKey]' "RightClick=$right" "TeikeiMenu=$teikei" '' \
    '[Other]' "Comment='" 'Change==' "Pos='" 'Pos2=' 'CommentBefore=1' 'CommentAfter=0' \
    'BeforePlusCnt=4' 'FormLeft=0' 'FormTop=0'
}

# A hot-key text as xdotool names it: "Ctrl+Alt+O" -> "ctrl+alt+o".
sw_xkey() { printf '%s' "$1" | tr 'A-Z' 'a-z'; }

SW_WINDOW='Quillbox Setting'
SW_ITEM_DIALOG='定型文登録'

# sw_start [DPI]: a clean start on the settings file written before, ready once its main window
# is up (the window's scenarios open their popups with retries).
sw_start() {
  SW_DPI=${1:-96}
  qb_set_dpi "$SW_DPI"
  QB_READY_KEY='' qb_start quillbox.exe
}

# Keys and text for the settings window.
sw_key() { qb_key "$SW_WINDOW" "$@"; }
sw_type() { qb_type "$SW_WINDOW" "$1"; }
sw_window_open() { qb_dialog_open "$SW_WINDOW"; }
sw_window_closed() { ! sw_window_open; }

# Opens the window from the tray; the keys then go to it.
sw_open() {
  qb_retry 20 "the settings window to open" "qb_tray_click 1" sw_window_open || return 1
  xdotool mousemove 700 600
  qb_await_keyboard "$SW_WINDOW"
}
sw_click() { xdotool mousemove "$1" "$2" click 1; }
sw_tab() { sw_click "${SW_TAB_X[$1]}" "$SW_TAB_Y"; }
sw_ok() {
  sw_click "${SW_OK[@]}"
  qb_wait 10 "the settings window to close" sw_window_closed
}
sw_cancel() {
  sw_click "${SW_CANCEL[@]}"
  qb_wait 10 "the settings window to close" sw_window_closed
}
# Tab from the tab strip to the n-th control of the page.
sw_tabs() { local i; for ((i = 0; i < $1; i++)); do sw_key Tab; done; }

# sw_copy [WINDOW]: the focused control's text, by copying it (a control reached by Tab has it all
# selected).
sw_copy() {
  qb_clip_set '(nothing copied)'
  # Copying again does no harm: a Ctrl+C that came too early is pressed again.
  qb_retry 10 "text copied from the window" "qb_key '${1:-$SW_WINDOW}' ctrl+c" \
    qb_clip_changed_from '(nothing copied)' || return 1
  printf '%s' "$QB_CLIP"
}

sw_ini_copy() { cp "$(qb_ini)" "$QB_E2E/ini-$1"; }
sw_ini_same() { cmp -s "$(qb_ini)" "$QB_E2E/ini-$1"; }
sw_ini_utf8() { iconv -f CP932 -t UTF-8 "$(qb_ini)" | tr -d '\r'; }
sw_ini_section() { sw_ini_utf8 | sed -n "/^\[$1\]/,/^\$/p" | sed '1d;/^$/d'; }
# sw_expect_fixed EXPECTED PASS FAIL: section Fixed of the file is EXPECTED (lines), once written.
sw_expect_fixed() {
  local actual
  qb_wait 10 "the phrase list in the file" sw_ini_section_is Fixed "$1"
  actual=$(sw_ini_section Fixed)
  if [ "$actual" = "$1" ]; then
    qb_pass "$2"
  else
    qb_fail "$3"
    diff <(printf '%s\n' "$1") <(printf '%s\n' "$actual") | head -20
  fi
}
sw_ini_section_is() { [ "$(sw_ini_section "$1")" = "$2" ]; }

# The operation popup, then an item by its access key.
sw_operation() {
  qb_open_popup operation && qb_choose "$1"
}

# 1. The tray's left button opens the window on the tab used last; while it is open neither hot
#    key nor the tray's right button opens a popup, and after it closes they work again.
scenario_settings_tabs() {
  qb_log "scenario: settings window tabs and the closed popups"
  sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P' '&W|PHRASE|0|0'
  sw_start || { qb_fail "tabs: the program did not start"; return; }
  sw_open || { qb_fail "tabs: the window did not open"; return; }
  sw_key Tab
  [ "$(sw_copy)" = StrSQL ] && qb_pass "the first opening shows the SQL page" ||
    qb_fail "tabs: the first opening is not on the SQL page"
  sw_tab 2
  sw_key Tab
  [ "$(sw_copy)" = '=' ] || qb_fail "tabs: the Other page is not shown"
  local popup=""
  # Hot keys are the system's: they need not reach any window.
  xdotool key ctrl+alt+o
  qb_never 2 qb_popup_visible || popup="operation hot key"
  xdotool key ctrl+alt+p
  qb_never 2 qb_popup_visible || popup="$popup phrase hot key"
  qb_tray_click 3
  qb_never 2 qb_popup_visible || popup="$popup tray right button"
  if [ -z "$popup" ]; then
    qb_pass "no popup opens while the settings window is open"
  else
    qb_fail "tabs: popups opened while the window was open: $popup"
    qb_popup_walk Escape
  fi
  qb_tray_click 1
  qb_never 1 sw_window_closed || qb_fail "tabs: a left click on the tray closed the window"
  sw_cancel
  sw_open
  sw_key Tab
  [ "$(sw_copy)" = '=' ] && qb_pass "the window opens again on the tab used last" ||
    qb_fail "tabs: the window did not open on the Other page again"
  sw_cancel
  qb_clip_set 'before'
  if qb_open_popup phrase; then
    qb_choose w && qb_wait 5 "the phrase on the clipboard" qb_clip_is PHRASE &&
      qb_pass "after closing, the phrase hot key works again" ||
      qb_fail "tabs: the phrase popup did not give its phrase"
  else
    qb_fail "tabs: the phrase hot key does not work after the window closed"
  fi
}

# 2. Edits on two pages survive tab changes; OK saves them and the operations use them at once;
#    Cancel, Esc and the close box change neither the file nor the operations.
scenario_settings_ok_cancel() {
  qb_log "scenario: OK and Cancel"
  sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P'
  sw_start || { qb_fail "ok/cancel: the program did not start"; return; }
  sw_open || { qb_fail "ok/cancel: the window did not open"; return; }
  sw_key Tab
  sw_type Q
  sw_tab 2
  sw_tabs 2  # the comment mark
  sw_type '//'
  sw_tab 0
  sw_key Tab
  local hensu comment
  hensu=$(sw_copy)
  sw_tab 2
  sw_tabs 2
  comment=$(sw_copy)
  if [ "$hensu" = Q ] && [ "$comment" = '//' ]; then
    qb_pass "edits stay when the tabs change"
  else
    qb_fail "ok/cancel: after tab changes the edits read '$hensu' and '$comment'"
  fi
  sw_ok
  if qb_wait 10 "the new settings in the file" qb_ini_has 'Hensu=Q' && qb_ini_has 'Comment=//'; then
    qb_pass "OK saves both pages"
  else
    qb_fail "ok/cancel: the file does not hold Hensu=Q and Comment=//"
  fi
  printf 'SELECT *\nFROM T' >"$QB_E2E/input"
  qb_clip_set "$(cat "$QB_E2E/input")"
  local expected
  expected=$(perl -pe 's/\n/\r\n/' "$QB_E2E/input" | "$QB_BUILD/native/cli/quillbox-cli" plus-sql --ini "$(qb_ini)" | tr -d '\r')
  sw_operation p
  if qb_wait 5 "the converted text" qb_clip_is "$expected" && [[ $expected == *"Q = "* ]]; then
    qb_pass "the operations use the new settings at once"
  else
    qb_fail "ok/cancel: the conversion did not use Hensu=Q"
  fi
  qb_clip_set 'x'
  sw_operation q
  qb_wait 5 "the comment mark" qb_clip_is '//x' || qb_fail "ok/cancel: the comment mark is not //"

  sw_ini_copy confirmed
  local way
  for way in button escape closebox altf4; do
    sw_open || { qb_fail "ok/cancel: the window did not open ($way)"; return; }
    sw_key Tab
    sw_type ZZ
    sw_tab 2
    sw_tabs 2
    sw_type '#'
    sw_key shift+Home
    [ "$(sw_copy)" = '#' ] || qb_fail "ok/cancel: the comment mark could not be edited ($way)"
    case $way in
      button) sw_click "${SW_CANCEL[@]}" ;;
      escape) sw_key Escape ;;
      closebox) sw_click "${SW_CLOSE_BOX[@]}" ;;
      altf4) sw_key alt+F4 ;;
    esac
    qb_wait 10 "the window to close ($way)" sw_window_closed || qb_fail "ok/cancel: $way left the window open"
    qb_clip_set 'x'
    sw_operation q
    if sw_ini_same confirmed && qb_wait 5 "the comment mark" qb_clip_is '//x'; then
      qb_pass "closing by $way keeps the file and the settings in force"
    else
      qb_fail "ok/cancel: closing by $way changed the file or the settings"
    fi
  done
  sw_open
  sw_tab 0
  sw_key Tab
  [ "$(sw_copy)" = Q ] || qb_fail "ok/cancel: the reopened window does not show the saved value"
  sw_cancel
}

# 3. The hot-key list: a key for the operation popup, an exchange by drag and drop, a key
#    cleared by Delete; each works as the list says once OK is pressed.
scenario_settings_hotkeys() {
  qb_log "scenario: the hot-key list"
  sw_ini '' 'Ctrl+Alt+P' '&W|PHRASE|0|0'
  sw_start || { qb_fail "hot keys: the program did not start"; return; }
  sw_open || { qb_fail "hot keys: the window did not open"; return; }
  sw_tab 2
  sw_tabs 10  # past the start-up box and the list (row 0 selected) to the hot-key box
  sw_key ctrl+alt+k
  sw_key Tab space  # 適用
  sw_ok
  qb_wait 5 "the key in the file" qb_ini_has 'RightClick=Ctrl+Alt+K' ||
    qb_fail "hot keys: RightClick=Ctrl+Alt+K not saved"
  QB_OP_KEY=ctrl+alt+k
  qb_clip_set "$(printf 'a\nb')"
  if qb_open_popup hotkey; then
    qb_choose d && qb_wait 5 "the lines joined" qb_clip_is 'ab' &&
      qb_pass "a new hot key opens the operation popup at once" ||
      qb_fail "hot keys: Ctrl+Alt+K did not open the operation popup"
  else
    qb_fail "hot keys: Ctrl+Alt+K opens nothing"
  fi

  sw_open
  sw_tab 2
  xdotool mousemove "$SW_HOTKEY_ROW_X" "${SW_HOTKEY_ROW_Y[0]}" mousedown 1
  local y
  for y in 355 358 361 364 "${SW_HOTKEY_ROW_Y[1]}"; do xdotool mousemove "$SW_HOTKEY_ROW_X" "$y"; sleep 0.05; done
  xdotool mouseup 1
  sw_ok
  QB_OP_KEY=ctrl+alt+p QB_PHRASE_KEY=ctrl+alt+k
  if qb_wait 10 "the exchanged keys in the file" qb_ini_has 'TeikeiMenu=Ctrl+Alt+K' &&
      qb_ini_has 'RightClick=Ctrl+Alt+P'; then
    qb_pass "dragging one row onto the other exchanges the keys"
  else
    qb_fail "hot keys: the drag did not exchange the keys"
  fi
  qb_clip_set 'before'
  if qb_open_popup phrase; then
    qb_choose w && qb_wait 5 "the phrase" qb_clip_is PHRASE || qb_fail "hot keys: Ctrl+Alt+K is not the phrase key now"
  else
    qb_fail "hot keys: Ctrl+Alt+K opens nothing after the exchange"
  fi
  qb_clip_set "$(printf 'a\nb')"
  if qb_open_popup hotkey; then
    qb_choose d && qb_wait 5 "the lines joined" qb_clip_is 'ab' &&
      qb_pass "the exchanged keys open the exchanged popups" ||
      qb_fail "hot keys: Ctrl+Alt+P is not the operation key now"
  else
    qb_fail "hot keys: Ctrl+Alt+P opens nothing after the exchange"
  fi

  sw_open
  sw_tab 2
  sw_tabs 9  # the list
  sw_key Down Delete
  sw_ok
  qb_wait 10 "the cleared key in the file" qb_ini_has 'TeikeiMenu=' &&
    qb_ini_has 'RightClick=Ctrl+Alt+P' ||
    qb_fail "hot keys: Delete did not clear the phrase key in the file"
  xdotool key ctrl+alt+k
  if qb_never 2 qb_popup_visible; then
    qb_pass "a key cleared by Delete opens nothing"
  else
    qb_fail "hot keys: the cleared key still opens a popup"
    qb_popup_walk Escape
  fi
}

sw_tree_row() { printf '%s %s' "$SW_TREE_X" $((SW_TREE_ROW0_Y + SW_TREE_ROW_H * $1)); }
sw_tree_click() { xdotool mousemove $(sw_tree_row "$1") click 1; }
sw_tree_drag() {
  local from=$1 to=$2 y0 y1 y
  y0=$((SW_TREE_ROW0_Y + SW_TREE_ROW_H * from))
  y1=$((SW_TREE_ROW0_Y + SW_TREE_ROW_H * to))
  xdotool mousemove "$SW_TREE_X" "$y0" mousedown 1
  for y in $(seq "$y0" $(((y1 - y0) / 4)) "$y1") "$y1"; do
    xdotool mousemove $((SW_TREE_X + 2)) "$y"
    sleep 0.05
  done
  xdotool mouseup 1
}
# The item dialog: waits for it, types a title (replacing the selected one) and data lines, OK.
# What comes next (the settings window again, or a refusal) is waited for by whoever goes on.
sw_item_dialog() {
  qb_type "$SW_ITEM_DIALOG" "$1" || return 1
  shift
  qb_key "$SW_ITEM_DIALOG" Tab
  local first=1 line
  for line in "$@"; do
    [ $first = 1 ] || qb_key "$SW_ITEM_DIALOG" Return
    first=0
    qb_type "$SW_ITEM_DIALOG" "$line"
  done
  qb_key "$SW_ITEM_DIALOG" Tab space
  qb_wait 10 "the item dialog to close" qb_dialog_closed "$SW_ITEM_DIALOG"
}
# A message box: waits for it to have the keyboard, keeps a screenshot and answers with a key.
sw_answer_box() {
  qb_await_keyboard Quillbox || return 1
  qb_window_shot "box-$1" Quillbox
  qb_key Quillbox "$2"
  qb_wait 10 "the message box to close" qb_dialog_closed Quillbox
}

# 4. The phrase editor: every command, the two refusals, OK into the popup and the file, and
#    Cancel discarding everything.
scenario_settings_phrases() {
  qb_log "scenario: the phrase editor"
  sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P' 'A|a|0|0' 'B|b|0|1' 'B1|b1|1|0' 'C|c|0|0'
  sw_start || { qb_fail "phrases: the program did not start"; return; }
  sw_open || { qb_fail "phrases: the window did not open"; return; }
  sw_tab 1
  sw_key Tab Home
  sw_key Insert
  sw_item_dialog N1 x y || qb_fail "phrases: Ins opened no dialog"
  sw_key shift+Insert
  sw_item_dialog N2 z || qb_fail "phrases: Shift+Ins opened no dialog"
  sw_key ctrl+Insert
  sw_item_dialog N3 w || qb_fail "phrases: Ctrl+Ins opened no dialog"
  # N1, N2 (N3), A, B, C: edit A
  sw_key Home Down Down Down Return
  sw_item_dialog A2 L1 L2 || qb_fail "phrases: Enter opened no dialog"
  sw_key Down ctrl+alt+c
  qb_never 1 qb_dialog_open "$SW_ITEM_DIALOG" || qb_fail "phrases: copying opened a dialog"
  # N1, N2 (N3), A2, B, B, C: delete the copy, first answering Cancel
  sw_key Down Delete
  sw_answer_box delete-question Escape || qb_fail "phrases: deleting a submenu asked nothing"
  sw_key Delete
  sw_answer_box delete-question-ok Return
  # N1, N2 (N3), A2, B, C: C before N1, then N2 onto its own child
  sw_tree_drag 5 0
  sw_tree_drag 2 3
  sw_answer_box move-refused Return || qb_fail "phrases: dropping onto its own child was not refused"
  sw_tree_click 2
  sw_key Return
  sw_item_dialog - || qb_fail "phrases: no dialog for the separator"
  sw_answer_box separator-refused Return || qb_fail "phrases: the separator was not refused"
  qb_window_shot phrases-edited "$SW_WINDOW"
  sw_ok
  local expected
  expected=$(printf '%s\n' 'DirectOutput=0' 'OutputKeyCode=1' 'RestoreClipboard=0' 'Count=7'
    sw_fixed_lines 'C|c|0|0' 'N1|x$RETURN$y|0|0' 'N2|z|0|1' 'N3|w|1|0' 'A2|L1$RETURN$L2|0|0' \
      'B|b|0|1' 'B1|b1|1|0')
  sw_expect_fixed "$expected" "the edited tree is saved" "phrases: the saved tree differs"
  qb_clip_set before
  if qb_open_popup phrase; then
    qb_popup_walk Down Down Down Right Return && # C, N1, N2 > N3
      qb_wait 5 "the phrase N3" qb_clip_is w && qb_pass "the phrase popup shows the new tree" ||
      qb_fail "phrases: the popup's N2 > N3 did not give 'w'"
  else
    qb_fail "phrases: the phrase popup did not open"
  fi

  sw_ini_copy phrases
  sw_open
  sw_tab 1
  sw_key Tab Home Delete shift+Insert
  sw_item_dialog gone nothing
  sw_cancel
  sw_ini_same phrases && qb_pass "Cancel discards the phrase edits" ||
    qb_fail "phrases: Cancel changed the file"
  sw_open
  sw_tab 1
  sw_key Tab Home Return
  local first
  first=$(sw_copy "$SW_ITEM_DIALOG")
  [ "$first" = C ] || qb_fail "phrases: after Cancel the tree does not start with C (copied: '$first')"
  qb_key "$SW_ITEM_DIALOG" Escape
  qb_wait 10 "the item dialog to close" qb_dialog_closed "$SW_ITEM_DIALOG"
  sw_cancel
}

# 5. A title too long for the column ends in an ellipsis and shows whole in a tooltip, which the
#    timer hides after 5 seconds and which does not come back on the same title.
scenario_settings_tooltip() {
  qb_log "scenario: long titles"
  local long='とても長いタイトルの定型文はタイトル欄に収まりきらないので省略記号で終わる'
  sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P' '短い|s|0|0' "$long|l|0|0"
  sw_start || { qb_fail "tooltip: the program did not start"; return; }
  sw_open || { qb_fail "tooltip: the window did not open"; return; }
  sw_tab 1
  xdotool mousemove 100 $((SW_TREE_ROW0_Y + SW_TREE_ROW_H)) sleep 0.2 mousemove 110 $((SW_TREE_ROW0_Y + SW_TREE_ROW_H))
  if qb_wait 5 "the tooltip" qb_popup_visible; then
    qb_shot tooltip-long-title
    qb_pass "pointing at a long title shows its tooltip"
    local start=$SECONDS
    if qb_wait 8 "the tooltip to go" qb_popup_closed && [ $((SECONDS - start)) -ge 3 ]; then
      qb_pass "the tooltip goes after about 5 seconds"
    else
      qb_fail "tooltip: it did not go after 5 seconds"
    fi
    xdotool mousemove 130 $((SW_TREE_ROW0_Y + SW_TREE_ROW_H))
    qb_never 1 qb_popup_visible || qb_fail "tooltip: it came back on the same title"
    xdotool mousemove 40 "$SW_TREE_ROW0_Y" sleep 0.3 mousemove 100 $((SW_TREE_ROW0_Y + SW_TREE_ROW_H))
    qb_wait 5 "the tooltip again" qb_popup_visible || qb_fail "tooltip: it did not come back after leaving"
  else
    qb_fail "tooltip: no tooltip for the long title"
  fi
  xdotool mousemove 700 600
  xdotool mousemove 40 "$SW_TREE_ROW0_Y"
  qb_wait 5 "the tooltip to go" qb_popup_closed || qb_fail "tooltip: a short title keeps the tooltip"
  sw_cancel
}

# Screenshots of the three pages and the item dialog at 96 and 144 DPI, by keyboard only.
scenario_settings_screens() {
  qb_log "scenario: screenshots at 96 and 144 DPI"
  local dpi
  for dpi in 96 144; do
    sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P' 'SQL||0|1' 'SELECT|SELECT *$RETURN$FROM T|1|0' '-||0|0' \
      'とても長いタイトルの定型文はタイトル欄に収まりきらない|x|0|0'
    sw_start "$dpi" || { qb_fail "screens: the program did not start at $dpi DPI"; continue; }
    sw_open || { qb_fail "screens: the window did not open at $dpi DPI"; continue; }
    qb_window_shot "settings-sql-$dpi" "$SW_WINDOW"
    sw_key ctrl+Tab
    sw_key Tab Home
    qb_window_shot "settings-teikei-$dpi" "$SW_WINDOW"
    sw_key Return
    if qb_await_keyboard "$SW_ITEM_DIALOG"; then
      qb_window_shot "item-dialog-$dpi" "$SW_ITEM_DIALOG"
      qb_key "$SW_ITEM_DIALOG" Escape
      qb_wait 10 "the item dialog to close" qb_dialog_closed "$SW_ITEM_DIALOG"
    else
      qb_fail "screens: no item dialog at $dpi DPI"
    fi
    sw_key ctrl+Tab
    qb_window_shot "settings-other-$dpi" "$SW_WINDOW"
    sw_key Escape
    qb_wait 10 "the settings window to close" sw_window_closed
    qb_pass "screenshots at $dpi DPI"
  done
  qb_stop
  qb_set_dpi 96
}

# 7. The right target and nothing lost: a right click right of a separator's "-" selects it (Del
#    then deletes the separator, not the item selected before); a title and a phrase with
#    characters that Shift-JIS lacks survive the item dialog, the file and the popup; Apply pressed
#    twice keeps the key (the box shows the applied key, not none); at 192 DPI the settings window
#    and the item dialog stay inside the 1280x800 screen.
sw_inside_screen() {
  local id x y w h
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$id" ] || return 1
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $4 }')
  w=$(xwininfo -id "$id" | awk '/Width:/ { print $2 }')
  h=$(xwininfo -id "$id" | awk '/Height:/ { print $2 }')
  qb_log "\"$1\" at ${x},${y} size ${w}x${h}"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$QB_DESKTOP_W" ] &&
    [ $((y + h)) -le "$QB_DESKTOP_H" ]
}
scenario_settings_targets() {
  qb_log "scenario: right targets, kept characters, windows on the screen"
  local cafe='Caf$U+00E9$ $U+2615$' sushi='r$U+00E9$sum$U+00E9$ $U+1F363$'
  sw_ini 'Ctrl+Alt+O' 'Ctrl+Alt+P' 'A|a|0|0' '-||0|0' "$cafe|$sushi|0|0"
  sw_start || { qb_fail "targets: the program did not start"; return; }
  sw_open || { qb_fail "targets: the window did not open"; return; }
  sw_tab 1
  sw_tree_click 0
  xdotool mousemove 250 $((SW_TREE_ROW0_Y + SW_TREE_ROW_H)) click 3
  sleep 0.5
  qb_window_shot targets-right-click 'Quillbox Setting'
  sw_key Escape
  sw_key Delete
  qb_never 1 qb_dialog_open Quillbox || qb_fail "targets: deleting a separator asked a question"
  # A, Café: the item dialog shows the title and the phrase whole, and OK keeps them.
  sw_key End Return
  if qb_wait 10 "the item dialog" qb_dialog_open '定型文登録' && qb_expect_dialog_keyboard '定型文登録'; then
    qb_window_shot targets-item-dialog '定型文登録'
    qb_window_shot targets-tree-unfocused 'Quillbox Setting'
    qb_key '定型文登録' Tab Tab space
    qb_wait 10 "the item dialog to close" qb_dialog_closed '定型文登録'
  fi
  sw_tab 2
  sw_tabs 10  # past the start-up box and the list to the hot-key box
  sw_key ctrl+alt+k
  sw_key Tab space
  qb_window_shot targets-hot-key-applied 'Quillbox Setting'
  # Row 0 still shows as selected while the box has the focus (a blank spot of the full row).
  local shade
  shade=$(convert "$QB_ARTIFACTS/targets-hot-key-applied.png" -crop 1x1+180+351 +repage \
    -format '%[fx:int(255*min(r,min(g,b)))]' info: 2>/dev/null)
  [ "${shade:-255}" -lt 230 ] && qb_pass "the selected hot-key row shows without the focus" ||
    qb_fail "targets: the selected hot-key row is not visible without the focus ($shade)"
  sw_key space  # Apply once more: the box still holds the key
  sw_ok
  local expected
  expected=$(printf '%s\n' 'DirectOutput=0' 'OutputKeyCode=1' 'RestoreClipboard=0' 'Count=2'
    sw_fixed_lines 'A|a|0|0' "$cafe|$sushi|0|0")
  sw_expect_fixed "$expected" "the separator went and the marked characters stayed" \
    "targets: the saved tree differs"
  qb_wait 5 "the key in the file" qb_ini_has 'RightClick=Ctrl+Alt+K' &&
    qb_pass "Apply twice keeps the key" || qb_fail "targets: Apply twice lost the key"
  QB_OP_KEY=ctrl+alt+k
  qb_clip_set before
  if qb_retry 10 "the phrase popup" "xdotool key ctrl+alt+p" qb_popup_visible; then
    qb_popup_walk Down Down Return &&
    qb_wait 5 "the phrase with its characters" qb_clip_is 'résumé 🍣' &&
      qb_pass "the popup pastes the characters Shift-JIS lacks" ||
      qb_fail "targets: the phrase came out as '$(qb_clip_get)'"
  else
    qb_fail "targets: the phrase popup did not open"
  fi

  sw_start 192 || { qb_fail "targets: the program did not start at 192 DPI"; return; }
  if sw_open; then
    sw_inside_screen 'Quillbox Setting' && qb_pass "the settings window fits the screen at 192 DPI" ||
      qb_fail "targets: the settings window leaves the screen at 192 DPI"
    qb_window_shot targets-settings-192 'Quillbox Setting'
    sw_key ctrl+Tab Tab Home Return
    if qb_wait 10 "the item dialog" qb_dialog_open '定型文登録'; then
      sw_inside_screen '定型文登録' && qb_pass "the item dialog fits the screen at 192 DPI" ||
        qb_fail "targets: the item dialog leaves the screen at 192 DPI"
      qb_window_shot targets-item-dialog-192 '定型文登録'
      qb_key '定型文登録' Escape
      qb_wait 10 "the item dialog to close" qb_dialog_closed '定型文登録'
    else
      qb_fail "targets: no item dialog at 192 DPI"
    fi
    sw_key Escape
    qb_wait 10 "the settings window to close" sw_window_closed
  else
    qb_fail "targets: the window did not open at 192 DPI"
  fi
  qb_reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96
  qb_stop
}

SW_SCENARIOS="settings_tabs settings_ok_cancel settings_hotkeys settings_phrases settings_tooltip settings_screens settings_targets"

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  . "$(dirname "$0")/lib.sh"
  # shellcheck disable=SC2048
  qb_main settings-window ${*:-$SW_SCENARIOS}
fi
