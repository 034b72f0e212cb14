#!/usr/bin/env bash
# Hostile input to the built quillbox-cli ends with a message on standard error and exit status 1,
# in bounded time and memory.
# Usage: hostile_input.sh CLI [--sanitized]  (a sanitized build cannot run under a memory limit)
set -u
cli=$1
limits=1
[ "${2:-}" = "--sanitized" ] && limits=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect NAME STATUS STDERR-TEXT: checks the last run's status, its standard error and that its
# standard output ($tmp/out) is empty on failure.
expect() {
  local name=$1 want=$2 text=$3
  if [ "$rc" != "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$tmp/err"; } ||
    { [ "$want" != 0 ] && [ -s "$tmp/out" ]; }; then
    echo "FAIL $name: status $rc (want $want), stderr: $(head -c 300 "$tmp/err")"
    failed=$((failed + 1))
  fi
}

printf 'a\r\nb' >"$tmp/ab"
: >"$tmp/out"
"$cli" connect <"$tmp/ab" >/dev/full 2>"$tmp/err"
rc=$?
expect "standard output on a full disk" 1 "cannot write standard output"

"$cli" --help >/dev/full 2>"$tmp/err"
rc=$?
expect "help on a full disk" 1 "cannot write standard output"

mkdir "$tmp/folder"
"$cli" connect <"$tmp/folder" >"$tmp/out" 2>"$tmp/err"
rc=$?
expect "standard input a folder" 1 "cannot read standard input"

# A million nested parentheses (2 MB): the layout would take terabytes. A sanitized build, many
# times slower, takes a tenth of them, whose layout would still take 20 GB.
depth=1000000
[ "$limits" = 0 ] && depth=100000
{
  printf 'SELECT '
  head -c "$depth" /dev/zero | tr '\0' '('
  head -c "$depth" /dev/zero | tr '\0' ')'
} >"$tmp/nested"
(
  [ "$limits" = 1 ] && ulimit -v 2000000
  exec "$cli" indent-sql <"$tmp/nested" >"$tmp/out" 2>"$tmp/err"
)
rc=$?
expect "a million nested parentheses" 1 "結果が大きすぎます"

# A count of two billion from the settings on 17 bytes: laid out with the largest count the
# settings window takes.
printf '[SQL]\r\nIndentCnt=2000000000\r\n' >"$tmp/ini"
printf 'select (a) from t' | "$cli" indent-sql --ini "$tmp/ini" >"$tmp/out" 2>"$tmp/err"
rc=$?
expect "IndentCnt of two billion" 0 ""
[ -s "$tmp/err" ] && echo "FAIL IndentCnt of two billion: $(cat "$tmp/err")" && failed=$((failed + 1))
if [ "$(wc -c <"$tmp/out")" -gt 1000 ]; then
  echo "FAIL IndentCnt of two billion: $(wc -c <"$tmp/out") bytes of output"
  failed=$((failed + 1))
fi

if [ "$limits" = 1 ]; then
  # 400 MB through a pipe under a limit of 300 MB of address space.
  (
    ulimit -v 300000
    head -c 400000000 /dev/zero | "$cli" connect >"$tmp/out" 2>"$tmp/err"
  )
  rc=$?
  expect "input larger than memory" 1 "out of memory"
fi

[ "$failed" -eq 0 ] && echo "all passed"
[ "$failed" -eq 0 ]
