#!/usr/bin/env bash
# Runs the CLI golden cases: each line of the cases file calls
#   check NAME STATUS INPUT EXPECTED ARGS...
# with INPUT and EXPECTED in printf notation.
set -u
cli=$1
cases=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0
failed=0
check() {
  local name=$1 status=$2 input=$3 expected=$4
  shift 4
  local got rc
  printf "$input" >"$tmp/in"
  "$cli" "$@" <"$tmp/in" >"$tmp/out" 2>/dev/null
  rc=$?
  got=$(od -An -tx1 <"$tmp/out" | tr -d ' \n')
  want=$(printf "$expected" | od -An -tx1 | tr -d ' \n')
  if [ "$rc" != "$status" ] || [ "$got" != "$want" ]; then
    echo "FAIL $name: status $rc (want $status), output $got (want $want)"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}
for f in "$cases"/*.cases; do
  # shellcheck source=/dev/null
  . "$f"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
