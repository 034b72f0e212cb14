# The end-to-end scenarios, sourced by run.sh after lib.sh. Each reports with qb_pass / qb_fail.

QB_DEFAULT_INI='[SQL]
Hensu=StrSQL
Dainyu==
Kugiri="
Renketsu=+
Last=
PlusLastSpace=0
FirstLineNull=1
AutoKaigyo=1
KyoseiKaigyo=0
ToUpper=1
AddSpaceAS=1
LastKanma=1
IndentCnt=4
MaxKetasuAS=80
Escape=Doubled

[Fixed]
DirectOutput=0
OutputKeyCode=1
RestoreClipboard=0
Count=0

[Replace]
Search=
Replace=
Kubetsu=0

[HotKey]
RightClick=
TeikeiMenu=Ctrl+Alt+P

[Other]
Comment='"'"'
Change==
Pos='"'"'
Pos2=
CommentBefore=1
CommentAfter=0
BeforePlusCnt=4
'
# qb_profile_entry N NAME HENSU DAINYU KUGIRI RENKETSU LAST PLUSLASTSPACE ESCAPE: one profile of
# section Profiles as the program writes it.
qb_profile_entry() {
  printf '%sName=%s\n%sHensu=%s\n%sDainyu=%s\n%sKugiri=%s\n%sRenketsu=%s\n%sLast=%s\n' \
    "$1" "$2" "$1" "$3" "$1" "$4" "$1" "$5" "$1" "$6" "$1" "$7"
  printf '%sFirstLineNull=1\n%sPlusLastSpace=%s\n%sLastKanma=1\n%sBeforePlusCnt=4\n%sEscape=%s\n' \
    "$1" "$1" "$8" "$1" "$1" "$1" "$9"
}
QB_DEFAULT_INI="$QB_DEFAULT_INI
[Profiles]
Current=VB.NET/VBA
Count=8
$(qb_profile_entry 1 VB.NET/VBA StrSQL = '"' + '' 0 Doubled)
$(qb_profile_entry 2 'C#' sql = '"' + ';' 1 Backslash)
$(qb_profile_entry 3 Java sql = '"' + ';' 1 Backslash)
$(qb_profile_entry 4 JavaScript/TypeScript sql = '"' + ';' 1 Backslash)
$(qb_profile_entry 5 PHP '$sql' = "'" . ';' 1 Backslash)
$(qb_profile_entry 6 Python sql = '"' + '' 1 Backslash)
$(qb_profile_entry 7 Delphi/Pascal StrSQL := "'" + ';' 1 Doubled)
$(qb_profile_entry 8 C++ sql = '"' + ';' 1 Backslash)
"

# First run: the settings file appears with every default; Exit ends the process and takes the
# tray icon away.
scenario_first_run() {
  qb_log "scenario: first run and Exit"
  qb_stop
  rm -f "$(qb_ini)"
  qb_start_program quillbox.exe
  QB_PROGRAM_PID=$QB_LAST_PID
  qb_ready || { qb_fail "first run: the program did not start"; return; }
  if qb_wait 20 "the settings file" test -s "$(qb_ini)" &&
      [ "$(iconv -f CP932 -t UTF-8 "$(qb_ini)" | tr -d '\r')" = "$(printf '%s' "$QB_DEFAULT_INI")" ]; then
    qb_pass "first run wrote every default"
  else
    qb_fail "first run: settings file differs from the defaults"
    iconv -f CP932 -t UTF-8 "$(qb_ini)" 2>/dev/null | diff <(printf '%s' "$QB_DEFAULT_INI") - | head -20
  fi
  qb_wait 10 "the tray icon" qb_tray_icon_present || qb_fail "first run: no tray icon"
  if qb_exit_program && qb_wait 10 "the tray icon to go" qb_tray_icon_gone; then
    qb_pass "Exit ended the program and removed the tray icon"
  else
    qb_fail "Exit"
  fi
}

QB_SQL_INPUT='select 社員.名前, 部署.部署名 as 部署, count(*) as 件数
from 社員 inner join 部署 on 社員.部署ID = 部署.ID
where 社員.年齢 > 30 and 社員.備考 = '"'"'café 😀'"'"'
group by 社員.名前, 部署.部署名 order by 社員.名前;
'

# Every operation through the hot key and the tray icon, compared with the command-line tool on
# the same text and settings; then undo twice.
scenario_operations() {
  qb_log "scenario: operations through the hot key and the tray icon"
  qb_write_ini '[HotKey]' 'RightClick=Ctrl+Alt+O'
  qb_start quillbox.exe || { qb_fail "operations: the program did not start"; return; }
  local plus comment
  plus=$(printf '%s' "$QB_SQL_INPUT" | qb_crlf | qb_cli plus-sql | tr -d '\r')
  comment=$(printf '%s' "$QB_SQL_INPUT" | qb_crlf | qb_cli plus-comment | tr -d '\r')
  local cases=(
    "p|plus-sql|$QB_SQL_INPUT"
    "s|minus-sql|$plus"
    "i|indent-sql|$QB_SQL_INPUT"
    "z|indent-plus-sql|$QB_SQL_INPUT"
    "q|plus-comment|$QB_SQL_INPUT"
    "m|minus-comment|$comment"
    "d|connect|$QB_SQL_INPUT"
    "l|change|名前 = 山田
住所 = 東京 ' 本社
"
    "c|case-maker|Const KBN_東京 = 1 ' 東京
Const KBN_大阪 = 2 ' 大阪
"
    "a|pos-align|a = 1 ' 一
longer = 2 ' 二
表 = 3 ' 三
"
  )
  local entry key op input route
  for entry in "${cases[@]}"; do
    key=${entry%%|*}
    op=${entry#*|}
    op=${op%%|*}
    input=${entry#*|*|}
    printf '%s' "$input" >"$QB_E2E/input"
    qb_expect "$QB_E2E/expected" "$op"
    for route in hotkey tray; do
      qb_clip_set_file "$QB_E2E/input"
      qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/input" || {
        qb_fail "$op: could not set the clipboard"
        continue
      }
      qb_open_popup "$route" && [ "$op" = plus-sql ] && qb_shot "operation-popup-by-$route"
      if qb_popup_visible && qb_choose "$key" &&
          qb_wait 10 "the result of $op" qb_clip_matches "$QB_E2E/expected"; then
        qb_pass "$op by $route"
      else
        qb_fail "$op by $route: the clipboard is not the command-line tool's result"
        qb_clip_get | diff "$QB_E2E/expected" - | head -10
      fi
    done
  done
  # Undo twice toggles between the last input and its result.
  if qb_open_popup hotkey && qb_choose u && qb_wait 10 "undo" qb_clip_matches "$QB_E2E/input" &&
      qb_open_popup tray && qb_choose u &&
      qb_wait 10 "undo again" qb_clip_matches "$QB_E2E/expected"; then
    qb_pass "undo twice toggles"
  else
    qb_fail "undo twice"
  fi
}

# Types into the Replace dialog: the search text, the replacement, then OK (no button is the
# default, so OK is pressed with the space bar after tabbing to it).
qb_replace_dialog() {
  qb_open_popup "$1" && qb_choose r || return 1
  qb_await_keyboard 置換
}

# Replace: OK runs it and stores the strings; Cancel changes nothing; a restart shows them again.
scenario_replace() {
  qb_log "scenario: Replace dialog"
  printf 'foo Foo 表foo\n' >"$QB_E2E/input"
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/input"
  qb_expect "$QB_E2E/expected" replace --set Search=foo --set Replace=bar
  if qb_replace_dialog tray; then
    qb_shot replace-dialog
    qb_type 置換 foo
    qb_key 置換 Tab
    qb_type 置換 bar
    qb_key 置換 Tab Tab space
    if qb_wait 10 "the replace result" qb_clip_matches "$QB_E2E/expected" &&
        qb_wait 10 "the strings in the settings file" qb_ini_has 'Search=foo' &&
        qb_ini_has 'Replace=bar' && qb_ini_has 'Kubetsu=0'; then
      qb_pass "Replace OK ran the replace and stored its strings"
    else
      qb_fail "Replace OK"
    fi
  else
    qb_fail "Replace dialog did not open"
  fi
  # Cancel after editing: nothing runs and nothing is stored. The connect operation that follows
  # runs after anything the dialog could have started, so its result shows what happened.
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/input"
  qb_expect "$QB_E2E/expected" connect
  if qb_replace_dialog hotkey; then
    qb_type 置換 xyz
    qb_key 置換 Escape
    qb_wait 10 "the dialog to close" qb_dialog_closed 置換
    if qb_open_popup hotkey && qb_choose d &&
        qb_wait 10 "connect" qb_clip_matches "$QB_E2E/expected" && qb_ini_has 'Search=foo'; then
      qb_pass "Replace Cancel changed nothing"
    else
      qb_fail "Replace Cancel"
    fi
  else
    qb_fail "Replace dialog did not open the second time"
  fi
  # After a restart the dialog shows the stored strings: OK alone replaces with them.
  qb_exit_program || qb_fail "Exit before the restart"
  qb_start quillbox.exe || { qb_fail "restart"; return; }
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/input"
  qb_expect "$QB_E2E/expected" replace --set Search=foo --set Replace=bar
  if qb_replace_dialog hotkey; then
    qb_key 置換 Tab Tab Tab space
    if qb_wait 10 "the replace result" qb_clip_matches "$QB_E2E/expected"; then
      qb_pass "Replace strings persist across a restart"
    else
      qb_fail "Replace after restart"
    fi
  else
    qb_fail "Replace dialog after restart"
  fi
}

# Phrases on Ctrl+Alt+P pasted into notepad, by Ctrl+V and then by Shift+Insert.
qb_phrase_ini() {
  qb_write_ini '[Fixed]' 'DirectOutput=1' "OutputKeyCode=$1" 'Count=4' \
    '1T=SQL(&S)' '1D=' '1L=0' '1C=1' \
    '2T=テーブル(&T)' '2D=SELECT * FROM %Clip;' '2L=1' '2C=0' \
    '3T=-' '3D=' '3L=0' '3C=0' \
    '4T=名前(&N)' "4D=%1In[名前,山田] = '%1In'" '4L=0' '4C=0' \
    '[HotKey]' 'RightClick=Ctrl+Alt+O'
}

scenario_phrases() {
  qb_log "scenario: phrase popup pasted into notepad"
  qb_stop
  qb_phrase_ini 1
  qb_start quillbox.exe || { qb_fail "phrases: the program did not start"; return; }
  qb_start_notepad || { qb_fail "notepad did not start"; return; }

  # A nested phrase with %Clip, by Ctrl+V.
  qb_clip_set $'T1\nT2\n'
  qb_wait 5 "the clipboard" qb_clip_is $'T1\nT2'
  qb_clear_notepad
  qb_focus_notepad
  qb_open_popup phrase || qb_fail "no phrase popup"
  qb_key popup s
  qb_wait 5 "the submenu" qb_submenu_visible
  qb_shot phrase-popup
  qb_choose t
  printf 'SELECT * FROM T1;\nSELECT * FROM T2;' >"$QB_E2E/expected"
  if qb_wait 10 "the phrase on the clipboard" qb_clip_matches "$QB_E2E/expected" &&
      qb_notepad_text_to "$QB_E2E/notepad" && cmp -s "$QB_E2E/notepad" "$QB_E2E/expected"; then
    qb_pass "nested %Clip phrase pasted into notepad by Ctrl+V"
  else
    qb_fail "nested %Clip phrase by Ctrl+V (notepad holds: $(cat "$QB_E2E/notepad" 2>/dev/null))"
  fi

  # %1In answered with its default value.
  qb_clear_notepad
  qb_focus_notepad
  qb_open_popup phrase && qb_choose n
  if qb_await_keyboard パラメータ入力; then
    qb_shot prompt
    qb_key パラメータ入力 Return
    printf "山田 = '山田'" >"$QB_E2E/expected"
    if qb_wait 10 "the prompt to close" qb_dialog_closed パラメータ入力 &&
        qb_wait 10 "the phrase on the clipboard" qb_clip_matches "$QB_E2E/expected" &&
        qb_notepad_text_to "$QB_E2E/notepad" && cmp -s "$QB_E2E/notepad" "$QB_E2E/expected"; then
      qb_pass "%1In phrase with its default pasted into notepad"
    else
      qb_fail "%1In phrase (notepad holds: $(cat "$QB_E2E/notepad" 2>/dev/null))"
    fi
  else
    qb_fail "no prompt for %1In"
  fi

  # Cancel in the prompt: the clipboard and notepad stay as they were.
  qb_clear_notepad
  qb_clip_set 'before the cancel'
  qb_wait 5 "the clipboard" qb_clip_is 'before the cancel'
  qb_focus_notepad
  qb_open_popup phrase && qb_choose n
  if qb_await_keyboard パラメータ入力; then
    qb_key パラメータ入力 Escape
    qb_wait 10 "the prompt to close" qb_dialog_closed パラメータ入力
    # A phrase chosen afterwards lands alone: nothing from the cancelled one came before it.
    qb_clip_set 'after'
    qb_wait 5 "the clipboard" qb_clip_is 'after'
    qb_focus_notepad
    qb_open_popup phrase && qb_key popup s && qb_wait 5 "the submenu" qb_submenu_visible &&
      qb_choose t
    printf 'SELECT * FROM after;' >"$QB_E2E/expected"
    if qb_wait 10 "the phrase" qb_clip_matches "$QB_E2E/expected" &&
        qb_notepad_text_to "$QB_E2E/notepad" && cmp -s "$QB_E2E/notepad" "$QB_E2E/expected"; then
      qb_pass "cancelling the prompt changed nothing"
    else
      qb_fail "cancel (notepad holds: $(cat "$QB_E2E/notepad" 2>/dev/null))"
    fi
  else
    qb_fail "no prompt to cancel"
  fi

  # Shift+Insert, after switching OutputKeyCode; a typed value replaces the selected default.
  qb_exit_program || qb_fail "Exit before Shift+Insert"
  qb_phrase_ini 2
  qb_start quillbox.exe || { qb_fail "restart for Shift+Insert"; return; }
  qb_clear_notepad
  qb_focus_notepad
  qb_open_popup phrase && qb_choose n
  if qb_await_keyboard パラメータ入力; then
    qb_type パラメータ入力 Suzuki
    qb_key パラメータ入力 Return
    printf "Suzuki = 'Suzuki'" >"$QB_E2E/expected"
    if qb_wait 10 "the phrase" qb_clip_matches "$QB_E2E/expected" &&
        qb_notepad_text_to "$QB_E2E/notepad" && cmp -s "$QB_E2E/notepad" "$QB_E2E/expected"; then
      qb_pass "%1In phrase pasted into notepad by Shift+Insert"
    else
      qb_fail "Shift+Insert (notepad holds: $(cat "$QB_E2E/notepad" 2>/dev/null))"
    fi
  else
    qb_fail "no prompt for Shift+Insert"
  fi
}

# A second start under the same name ends at once; under another name it runs beside the first.
scenario_instances() {
  qb_log "scenario: second instance"
  qb_running "${QB_PROGRAM_PID:-0}" || qb_start quillbox.exe
  qb_start_program quillbox.exe
  local second=$QB_LAST_PID
  if qb_wait 15 "the second start to end" qb_ended "$second" && qb_running "$QB_PROGRAM_PID"; then
    qb_pass "a second start of the same exe ended at once"
  else
    qb_fail "second start of the same exe"
  fi
  mkdir -p "$WINEPREFIX/drive_c/Other"
  cp "$QB_APP_DIR/quillbox.exe" "$WINEPREFIX/drive_c/Other/quillbox.exe"
  (cd "$WINEPREFIX/drive_c/Other" && exec wine 'C:\Other\quillbox.exe') >>"$QB_E2E/program.log" 2>&1 &
  QB_PIDS+=($!)
  if qb_wait 15 "the start from another folder to end" qb_ended "$!"; then
    qb_pass "the same file name in another folder is refused"
  else
    qb_fail "the same file name in another folder ran"
  fi
  qb_install quillbox2.exe
  qb_start_program quillbox2.exe
  local copy=$QB_LAST_PID
  if qb_wait 20 "the copy's window" xdotool search --class quillbox2.exe &&
      qb_running "$copy" && qb_running "$QB_PROGRAM_PID" &&
      qb_wait 10 "the copy's settings file" test -f "$(qb_ini quillbox2)"; then
    qb_pass "a copy under another name runs beside the first"
  else
    qb_fail "copy under another name"
  fi
  kill "$copy" 2>/dev/null
  qb_wait 10 "the copy to end" qb_ended "$copy"
}

# Hostile conditions: the clipboard held open, a 5 MB text, a read-only settings file.
scenario_hostile() {
  qb_log "scenario: hostile conditions"
  qb_running "${QB_PROGRAM_PID:-0}" || qb_start quillbox.exe

  # The clipboard held open by another program: an error box, and nothing changes.
  printf 'SELECT *\n  FROM 表\n' >"$QB_E2E/input"
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the clipboard" qb_clip_matches "$QB_E2E/input"
  cp "$QB_BUILD/windows/tests/qb_clipboard_holder.exe" "$QB_APP_DIR/"
  rm -f "$QB_APP_DIR/held" "$QB_APP_DIR/release"
  wine 'C:\Quillbox\qb_clipboard_holder.exe' 'C:\Quillbox\held' 'C:\Quillbox\release' \
    >>"$QB_E2E/program.log" 2>&1 &
  local holder=$!
  QB_PIDS+=($holder)
  if qb_wait 15 "the holder" test -f "$QB_APP_DIR/held" && qb_open_popup hotkey && qb_choose d &&
      qb_await_keyboard Quillbox 15; then
    qb_shot error-clipboard-held
    qb_key Quillbox Return
    qb_wait 10 "the error box to close" qb_dialog_closed Quillbox
    touch "$QB_APP_DIR/release"
    qb_wait 15 "the holder to end" qb_ended "$holder"
    qb_expect "$QB_E2E/expected" connect
    if qb_clip_matches "$QB_E2E/input" && qb_open_popup hotkey && qb_choose d &&
        qb_wait 10 "connect" qb_clip_matches "$QB_E2E/expected"; then
      qb_pass "a clipboard held open gave an error box; the program went on"
    else
      qb_fail "after the clipboard was held open"
    fi
  else
    qb_fail "a clipboard held open gave no error box"
    touch "$QB_APP_DIR/release"
  fi

  # 5 MB through indent-sql: the result arrives.
  local i
  for i in $(seq 1 80000); do
    printf 'select 列%d, 名前 as 名 from 表%d where id = %d order by 名前;\n' "$i" "$i" "$i"
  done | LC_ALL=C awk '{ n += length($0) + 1; if (n > 5000000) exit; print }' >"$QB_E2E/input"
  qb_expect "$QB_E2E/expected" indent-sql
  # Put on by a Windows program, with the CR LF that the X clipboard would give it.
  qb_crlf <"$QB_E2E/input" >"$QB_E2E/input-crlf"
  if qb_clip_set_raw "$QB_E2E/input-crlf" &&
      qb_wait 30 "5 MB on the clipboard" qb_clip_matches "$QB_E2E/input" &&
      qb_open_popup hotkey && qb_choose i &&
      qb_wait 120 "the 5 MB result" qb_clip_matches "$QB_E2E/expected"; then
    qb_pass "5 MB through indent-sql ($(stat -c %s "$QB_E2E/expected") bytes out)"
  else
    qb_fail "5 MB through indent-sql"
  fi

  # A million nested parentheses (2 MB) through indent-sql, whose layout would take terabytes: the
  # error box (結果が大きすぎます), and the clipboard keeps its text.
  {
    printf 'SELECT '
    head -c 1000000 /dev/zero | tr '\0' '('
    head -c 1000000 /dev/zero | tr '\0' ')'
  } >"$QB_E2E/input"
  if qb_clip_set_raw "$QB_E2E/input" &&
      qb_wait 30 "2 MB on the clipboard" qb_clip_matches "$QB_E2E/input" &&
      qb_open_popup hotkey && qb_choose i &&
      qb_wait 60 "the error box" qb_dialog_open Quillbox && qb_expect_dialog_keyboard Quillbox; then
    qb_shot error-result-too-large
    xdotool key Return
    qb_wait 10 "the error box to close" qb_dialog_closed Quillbox
    if qb_clip_matches "$QB_E2E/input"; then
      qb_pass "a result too large gave an error box; the clipboard kept its text"
    else
      qb_fail "a result too large changed the clipboard"
    fi
  else
    qb_fail "a result too large gave no error box"
  fi

  # A source that does not hand its text over (here an X client that has stopped, as a program
  # that hangs would): an error box, and the clipboard keeps the source's text, never emptied.
  printf 'SELECT *\n  FROM 表\n' >"$QB_E2E/input"
  qb_clip_set_file "$QB_E2E/input"
  local owner=
  if qb_wait 5 "the clipboard" qb_clip_matches "$QB_E2E/input"; then
    owner=$(pgrep -n -x -f "xclip -selection clipboard -i $QB_E2E/input")
  fi
  if [ -n "$owner" ] && kill -STOP "$owner" && qb_open_popup hotkey && qb_choose d &&
      qb_wait 30 "the error box" qb_dialog_open Quillbox && qb_expect_dialog_keyboard Quillbox; then
    qb_shot error-source-stopped
    xdotool key Return
    qb_wait 10 "the error box to close" qb_dialog_closed Quillbox
    kill -CONT "$owner"
    if qb_clip_matches "$QB_E2E/input"; then
      qb_pass "a source that did not hand its text over gave an error box; the clipboard kept it"
    else
      qb_fail "a source that did not hand its text over: the clipboard changed"
    fi
  else
    [ -z "$owner" ] || kill -CONT "$owner"
    qb_fail "a source that did not hand its text over gave no error box (owner ${owner:-not found})"
  fi

  # A read-only settings file on replace: the error box, then the program goes on.
  printf 'foo\n' >"$QB_E2E/input"
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 10 "the clipboard" qb_clip_matches "$QB_E2E/input"
  if ! qb_make_read_only "$(qb_ini)"; then
    qb_log "skipped: this user cannot make a file read-only for itself (root without chattr)"
  elif qb_replace_dialog hotkey; then
    qb_key 置換 Tab Tab Tab space
    if qb_await_keyboard Quillbox 15; then
      qb_shot error-read-only-settings
      qb_key Quillbox Return
      qb_wait 10 "the error box to close" qb_dialog_closed Quillbox
      qb_expect "$QB_E2E/expected" connect
      if qb_running "$QB_PROGRAM_PID" && qb_open_popup hotkey && qb_choose d &&
          qb_wait 10 "connect" qb_clip_matches "$QB_E2E/expected"; then
        qb_pass "a read-only settings file on replace gave an error box; the program went on"
      else
        qb_fail "after the read-only settings file"
      fi
    else
      qb_fail "a read-only settings file on replace gave no error box"
    fi
  else
    qb_fail "Replace dialog for the read-only case"
  fi
  qb_make_writable "$(qb_ini)"
}

# The About box, reached from the settings window's menu.
scenario_about() {
  qb_log "scenario: About box"
  qb_running "${QB_PROGRAM_PID:-0}" || qb_start quillbox.exe
  qb_retry 10 "the settings window" "qb_tray_click 1" xdotool search --onlyvisible --name '^Quillbox Setting$'
  local w
  w=$(xdotool search --onlyvisible --name '^Quillbox Setting$' | head -n1)
  if [ -n "$w" ]; then
    xdotool mousemove --window "$w" 150 200 click 1
    qb_key 'Quillbox Setting' F10 Down Down Return
    if qb_await_keyboard バージョン情報; then
      qb_shot about-box
      qb_key バージョン情報 Return
      qb_wait 10 "the About box to close" qb_dialog_closed バージョン情報 &&
        qb_pass "About box opened and closed"
    else
      qb_fail "no About box"
    fi
    # Its close box hides it again.
    xdotool mousemove --window "$w" 150 200 click 1
    qb_key 'Quillbox Setting' alt+F4
    qb_wait 10 "the settings window to close" qb_dialog_closed 'Quillbox Setting' ||
      qb_fail "the settings window did not close"
  else
    qb_fail "the settings window did not open"
  fi
}
