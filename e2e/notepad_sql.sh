# Real SQL through notepad: a query file with comments and LF-only line ends is opened in notepad,
# selected and copied there, laid out by the operation popup, pasted back, and read back. It must
# be what the command-line tool gives for the same text, with the program's CR LF, and keep what
# the SQL says: every comment byte for byte and in order, each line comment ending its line, the
# clauses on lines of their own. Sourced after lib.sh by a runner, or run directly
# (bash e2e/notepad_sql.sh [SCENARIO...]).

NS_FIXTURES=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fixtures

# ns_clip_read FILE [AFTER]: the clipboard's text as it is (CR LF kept) into FILE, once it has
# changed since sequence number AFTER; prints the sequence number of what it read and the window
# class of the program that put it there.
ns_clip_read() {
  local file=$1 seq
  shift
  [ -f "$QB_APP_DIR/qb_clipboard_reader.exe" ] ||
    cp "$QB_BUILD/windows/tests/qb_clipboard_reader.exe" "$QB_APP_DIR/"
  rm -f "$QB_APP_DIR/clip-read"
  seq=$(timeout 60 wine 'C:\Quillbox\qb_clipboard_reader.exe' 'C:\Quillbox\clip-read' "$@" \
    2>>"$QB_E2E/program.log") || return 1
  cp "$QB_APP_DIR/clip-read" "$file" && printf '%s\n' "${seq%$'\r'}"
}

# ns_line_ends FILE: how the file ends its lines, for the log.
ns_line_ends() {
  LC_ALL=C perl -0777 -ne 'printf "%d CR LF, %d lone LF, %d lone CR",
    scalar(() = /\r\n/g), scalar(() = /(?<!\r)\n/g), scalar(() = /\r(?!\n)/g)' "$1"
}

# ns_comments_kept INPUT OUTPUT: every comment of the SQL text INPUT stands in OUTPUT byte for byte
# and in the same order (a line end inside a block comment as CR LF), and each line comment ends its
# output line. Quoted runs are skipped, so a "--" inside a string is no comment. Prints what is
# missing and fails.
ns_comments_kept() {
  LC_ALL=C perl -e '
    local $/;
    open my $in, "<", $ARGV[0] or die; my $sql = <$in>;
    open my $res, "<", $ARGV[1] or die; my $out = <$res>;
    my @comments;
    while ($sql =~ m{\G(?:(\x27(?:[^\x27]|\x27\x27)*\x27?)|("(?:[^"]|"")*"?)|(--[^\r\n]*)|(/\*.*?(?:\*/|\z))|.)}gs) {
      push @comments, ["line", $3] if defined $3;
      push @comments, ["block", $4] if defined $4;
    }
    die "no comment in $ARGV[0]\n" unless @comments;
    pos($out) = 0;
    for my $c (@comments) {
      my ($kind, $text) = @$c;
      $text =~ s/\r\n|\n|\r/\r\n/g;
      my $tail = $kind eq "line" ? qr/[ ]*(?:\r\n|\z)/ : qr//;
      unless ($out =~ m{\G.*?\Q$text\E$tail}gs) {
        print "$kind comment missing, out of order or not ending its line: $text\n";
        exit 1;
      }
    }
    printf "all %d comments kept\n", scalar @comments;
  ' "$1" "$2"
}

# ns_own_lines FILE WORD...: each word stands on a line of its own (blanks around it aside).
ns_own_lines() {
  local file=$1 word
  shift
  for word in "$@"; do
    tr -d '\r' <"$file" | grep -qx "[[:blank:]]*${word}[[:blank:]]*" ||
      { echo "\"$word\" is not on a line of its own"; return 1; }
  done
}

# ns_in_notepad WINDOW FILE AFTER KEY...: the keys typed into notepad (after a click into its text),
# then the clipboard read into FILE once it has changed since sequence number AFTER.
ns_in_notepad() {
  local window=$1 file=$2 after=$3
  shift 3
  xdotool mousemove --window "$window" 200 200 click 1 key "$@"
  ns_clip_read "$file" "$after"
}

# ns_through_notepad FIXTURE WORD...: the whole round, with the words that must stand alone.
ns_through_notepad() {
  local name=$1 what="indent-sql of $1 through notepad"
  shift
  local dir=$QB_E2E/notepad-sql/${name%.sql}
  mkdir -p "$dir"
  cp "$NS_FIXTURES/$name" "$QB_APP_DIR/$name"
  wine notepad "C:\\Quillbox\\$name" >/dev/null 2>&1 &
  local notepad=$!
  QB_PIDS+=("$notepad")
  if ! qb_wait 30 "notepad with $name" qb_window_exists "$name"; then
    qb_fail "$what: notepad did not open the file"
    return
  fi
  local window
  window=$(qb_window_id "$name")
  qb_shot "notepad-${name%.sql}-opened"

  # Copied from notepad as a user would: click into it, select all, copy.
  local seq notepad_owner owner
  qb_clip_set "(before the copy)"
  qb_wait 5 "the clipboard" qb_clip_is "(before the copy)"
  read -r seq _ < <(ns_clip_read "$dir/before") || { qb_fail "$what: the clipboard could not be read"; return; }
  if ! read -r seq notepad_owner < <(ns_in_notepad "$window" "$dir/copied" "$seq" ctrl+a ctrl+c); then
    qb_fail "$what: notepad's copy did not reach the clipboard"
    return
  fi
  qb_log "notepad ($notepad_owner) copied $name with $(ns_line_ends "$dir/copied") (the file has $(ns_line_ends "$NS_FIXTURES/$name"))"
  if ! tr -d '\r' <"$dir/copied" | cmp -s - "$NS_FIXTURES/$name"; then
    qb_fail "$what: notepad's copy is not the file's text"
    tr -d '\r' <"$dir/copied" | diff "$NS_FIXTURES/$name" - | head -10
    return
  fi

  # The program's result on the clipboard, byte for byte the command-line tool's with CR LF.
  qb_cli indent-sql --eol crlf <"$dir/copied" >"$dir/expected"
  if ! { qb_open_popup hotkey && qb_choose i && read -r seq owner < <(ns_clip_read "$dir/result" "$seq"); }; then
    qb_fail "$what: no result on the clipboard"
    return
  fi
  if [ "$owner" = "$notepad_owner" ] || ! cmp -s "$dir/result" "$dir/expected"; then
    qb_fail "$what: the result (put there by $owner) is not the command-line tool's"
    diff <(od -c "$dir/expected") <(od -c "$dir/result") | head -10
    return
  fi
  qb_log "the program ($owner) put the command-line tool's layout on the clipboard"

  # Pasted over the text in notepad and read back. Notepad takes the keys in turn, so a copy by
  # notepad that arrives shows what the paste left.
  if ! read -r seq owner < <(ns_in_notepad "$window" "$dir/pasted" "$seq" ctrl+a ctrl+v ctrl+a ctrl+c) ||
      [ "$owner" != "$notepad_owner" ]; then
    qb_fail "$what: nothing was copied back from notepad (the clipboard is by ${owner:-nobody})"
    return
  fi
  local comments problem
  if ! cmp -s "$dir/pasted" "$dir/expected"; then
    qb_fail "$what: notepad holds something else than the result"
    diff <(tr -d '\r' <"$dir/expected") <(tr -d '\r' <"$dir/pasted") | head -10
  elif ! comments=$(ns_comments_kept "$dir/copied" "$dir/pasted"); then
    qb_fail "$what: $comments"
  elif ! problem=$(ns_own_lines "$dir/pasted" "$@"); then
    qb_fail "$what: $problem"
  else
    qb_pass "$what: $(ns_line_ends "$dir/pasted"), $comments${*:+, $* on lines of their own}"
  fi
  qb_shot "notepad-${name%.sql}-pasted"
  kill "$notepad" 2>/dev/null
  qb_wait 15 "notepad to close" qb_no_window "$name" || qb_fail "$what: notepad did not close"
}

scenario_notepad_sql() {
  qb_log "scenario: real SQL with comments and LF line ends, from notepad and back"
  qb_running "${QB_PROGRAM_PID:-0}" || qb_start quillbox.exe ||
    { qb_fail "notepad SQL: the program did not start"; return; }
  # A PostgreSQL regression query: a line comment behind text, inside parentheses.
  ns_through_notepad union-in-with.sql
  # Line comments alone on their line and behind text, block comments over two lines and behind a
  # comma, comment marks inside a string, tab indents.
  ns_through_notepad orders-by-month.sql FROM WHERE 'GROUP BY' HAVING 'ORDER BY'
}

NS_SCENARIOS="notepad_sql"

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  # shellcheck source=e2e/lib.sh
  . "$(dirname "$0")/lib.sh"
  # shellcheck disable=SC2048,SC2086  # the names are split into words on purpose
  qb_main notepad-sql ${*:-$NS_SCENARIOS}
fi
