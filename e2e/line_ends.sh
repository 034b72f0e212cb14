# Line ends end to end: text with LF or CR line ends put on the clipboard by another Windows
# program keeps its lines through an operation, and undo before any operation leaves the clipboard
# as it is. Sourced after lib.sh by the runner, or run directly (bash e2e/line_ends.sh [SCENARIO...]).

# le_through KEY WHAT: the file input on the clipboard as it is, the operation of the popup's
# access key KEY; the clipboard as X sees it must then be the file expected.
le_through() {
  local key=$1 what=$2
  if ! qb_clip_set_raw "$QB_E2E/input"; then
    qb_fail "$what: the setter could not put the text on the clipboard"
    return
  fi
  if qb_open_popup hotkey && qb_choose "$key" &&
      qb_wait 10 "the result of $what" qb_clip_matches "$QB_E2E/expected"; then
    qb_pass "$what"
  else
    qb_fail "$what: the clipboard holds something else"
    qb_clip_get | diff "$QB_E2E/expected" - | head -10
  fi
}

# Undo right after the start: nothing to go back to, so the clipboard keeps its text. A connect
# afterwards shows that the undo had run (popup commands run in turn) and what it left.
scenario_undo_first() {
  qb_log "scenario: undo before any operation"
  qb_start quillbox.exe || { qb_fail "undo first: the program did not start"; return; }
  printf 'keep\nme\n' >"$QB_E2E/input"
  qb_clip_set_file "$QB_E2E/input"
  qb_wait 5 "the input on the clipboard" qb_clip_matches "$QB_E2E/input" ||
    { qb_fail "undo first: could not set the clipboard"; return; }
  printf 'keepme' >"$QB_E2E/expected"
  if qb_open_popup hotkey && qb_choose u && qb_wait 3 "the clipboard" qb_clip_matches "$QB_E2E/input" &&
      qb_open_popup tray && qb_choose d &&
      qb_wait 10 "connect after undo" qb_clip_matches "$QB_E2E/expected"; then
    qb_pass "undo before any operation left the clipboard as it was"
  else
    qb_fail "undo before any operation changed the clipboard"
    qb_clip_get | od -c | head -5
  fi
}

# LF-only and CR-only text, as many Windows programs and every Unix file have it.
scenario_lf_text() {
  qb_log "scenario: LF and CR line ends through operations"
  qb_running "${QB_PROGRAM_PID:-0}" || qb_start quillbox.exe ||
    { qb_fail "line ends: the program did not start"; return; }
  printf 'x = 1\ny = 2\n' >"$QB_E2E/input"
  printf "'x = 1\n'y = 2\n" >"$QB_E2E/expected"
  le_through q "plus-comment on LF text keeps its lines"
  printf 'x = 1\ry = 2' >"$QB_E2E/input"
  le_through q "plus-comment on CR text keeps its lines"
  printf 'SELECT a,\n  b\nFROM 表\n' >"$QB_E2E/input"
  printf '    StrSQL = ""\n    StrSQL = StrSQL + "SELECT a,"\n    StrSQL = StrSQL + "  b"\n    StrSQL = StrSQL + "FROM 表"\n' >"$QB_E2E/expected"
  le_through p "plus-sql on LF text makes one statement per line"
  # The layout of LF text is that of the same text with CR LF. With spaces added at line ends,
  # a line end that went unseen would show as a missing space.
  qb_exit_program || qb_fail "line ends: Exit before the restart"
  qb_write_ini '[SQL]' 'PlusLastSpace=1' '[HotKey]' 'RightClick=Ctrl+Alt+O'
  qb_start quillbox.exe || { qb_fail "line ends: the restart"; return; }
  printf "select\n\tl_returnflag,\n\tsum(l_quantity) as sum_qty,\n\tcount(*) as count_order\nfrom\n\tlineitem\nwhere\n\tl_shipdate <= date '1998-12-01' \ngroup by\n\tl_returnflag\norder by\n\tl_returnflag;\n" >"$QB_E2E/input"
  qb_expect "$QB_E2E/expected" indent-sql --set PlusLastSpace=1
  le_through i "indent-sql on LF text lays out as the same text with CR LF"
}

LE_SCENARIOS="undo_first lf_text"

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  # shellcheck source=e2e/lib.sh
  . "$(dirname "$0")/lib.sh"
  # shellcheck disable=SC2048,SC2086  # the names are split into words on purpose
  qb_main line-ends ${*:-$LE_SCENARIOS}
fi
