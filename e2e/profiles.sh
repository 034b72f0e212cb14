# Code profiles end to end, sourced by run.sh: a settings file from before profiles behaves as it
# always did; the popup's "コード形式" submenu switches the profile in one click; the result pasted
# into notepad; the choice and the list kept across a restart.

# The SQL page's values as an older version wrote them, with no Profiles section and no escape
# style: the VB.NET/VBA profile with its delimiters copied as they are.
qb_old_ini() {
  qb_write_ini '[SQL]' 'Hensu=StrSQL' 'Dainyu==' 'Kugiri="' 'Renketsu=+' 'Last=' \
    'PlusLastSpace=0' 'FirstLineNull=1' 'AutoKaigyo=1' 'KyoseiKaigyo=0' 'ToUpper=1' \
    'AddSpaceAS=1' 'LastKanma=1' 'IndentCnt=4' 'MaxKetasuAS=80' \
    '[HotKey]' 'RightClick=Ctrl+Alt+O' '[Other]' 'BeforePlusCnt=4'
}

# qb_profile_plus_sql WHAT CLI-ARGS...: SQL→プログラム整形 from the popup on the profile test's SQL
# gives what the command-line tool gives with those arguments.
qb_profile_plus_sql() {
  local what=$1
  shift
  qb_expect "$QB_E2E/expected" plus-sql "$@"
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/input" || return 1
  qb_open_popup hotkey && qb_choose p &&
    qb_wait 10 "the result of plus-sql ($what)" qb_clip_matches "$QB_E2E/expected"
}

# qb_choose_profile DIGIT: the profile's item in the submenu, by its access key.
qb_choose_profile() {
  qb_open_popup hotkey || return 1
  qb_retry 10 "the code-profile submenu" "xdotool key k" qb_submenu_visible || return 1
  [ -n "${QB_SHOT_PROFILES:-}" ] && qb_shot "$QB_SHOT_PROFILES"
  qb_choose "$1"
}

scenario_profiles() {
  qb_log "scenario: code profiles"
  qb_exit_program || true
  qb_old_ini
  printf '%s\n' 'SELECT "Order", x' "FROM t WHERE p = '\\' AND 表 = 'ソ';" >"$QB_E2E/input"
  qb_start quillbox.exe || { qb_fail "profiles: the program did not start"; return; }

  if qb_profile_plus_sql "older file" --set Escape=None; then
    qb_pass "an older settings file converts as before (quotes copied as they are)"
  else
    qb_fail "profiles: the older settings file does not convert as before"
    qb_clip_get | diff "$QB_E2E/expected" - | head -5
  fi

  # A notepad of an earlier scenario is used: a second one would take the focus from the popup
  # whenever its window came up.
  qb_window_exists 'メモ帳' || qb_start_notepad || { qb_fail "profiles: notepad did not start"; return; }
  if QB_SHOT_PROFILES=profile-submenu qb_choose_profile 2 &&
      qb_wait 10 "the choice in the settings file" qb_ini_has 'Current=C#'; then
    qb_pass "the popup's submenu switched to C# in one click and the file keeps it"
  else
    qb_fail "profiles: the submenu did not switch to C#"
  fi
  if qb_profile_plus_sql "C#" --profile 'C#'; then
    qb_clear_notepad
    qb_focus_notepad
    xdotool key ctrl+v
    if qb_notepad_text_to "$QB_E2E/notepad" && cmp -s "$QB_E2E/notepad" "$QB_E2E/expected"; then
      qb_pass "C# code pasted into notepad"
    else
      qb_fail "profiles: notepad does not hold the C# code"
      diff "$QB_E2E/expected" "$QB_E2E/notepad" | head -5
    fi
  else
    qb_fail "profiles: SQL→プログラム整形 did not give the C# code"
    qb_clip_get | diff "$QB_E2E/expected" - | head -5
  fi

  qb_exit_program || qb_fail "profiles: Exit"
  qb_start quillbox.exe || { qb_fail "profiles: the program did not start again"; return; }
  if qb_ini_has '[Profiles]' && qb_ini_has '8Name=C++' && qb_profile_plus_sql "restart" --profile 'C#'; then
    qb_pass "the profile and the list kept across a restart"
  else
    qb_fail "profiles: the profile was not kept across a restart"
  fi
  # Back to VB.NET/VBA: the values the older file had, quotes still copied as they are.
  if qb_choose_profile 1 && qb_wait 10 "the choice in the file" qb_ini_has 'Current=VB.NET/VBA' &&
      qb_profile_plus_sql "VB again" --set Escape=None; then
    qb_pass "back to VB.NET/VBA with the older file's values"
  else
    qb_fail "profiles: VB.NET/VBA lost the older file's values"
  fi
}
