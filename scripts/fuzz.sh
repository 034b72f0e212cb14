#!/usr/bin/env bash
# Runs every libFuzzer target of the sanitizer build for a bounded time, from its seed corpus in
# fuzz/corpus/NAME (crash inputs that were found are kept there as regression cases).
# QB_FUZZ_SECONDS sets the time per target (default 60); at most QB_FUZZ_JOBS (default 4) run at
# once, each on one core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${QB_FUZZ_SECONDS:-60}
jobs=${QB_FUZZ_JOBS:-4}
bin=build/clang-sanitize/fuzz
work=build/fuzz-work
mkdir -p "$work"
targets=()
for exe in "$bin"/*_fuzz; do
  [ -x "$exe" ] && targets+=("$exe")
done
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz targets built"; exit 0; }

# The time limit is wall-clock time: with the machine loaded (other targets, other work), an input
# that takes a second alone under the sanitizers can pass 10 s. A timeout counts only when its input,
# run again alone, passes the limit again.
slow_only_under_load() {
  local exe=$1 prefix=$2 input
  grep -q "ERROR: libFuzzer: timeout" "$prefix.log" || return 1
  input=$(ls -t "$prefix"-timeout-* 2>/dev/null | head -n1)
  [ -n "$input" ] || return 1
  "$exe" -timeout=10 -rss_limit_mb=2048 "$input" >>"$prefix.log" 2>&1
}
export -f slow_only_under_load

run_one() {
  local exe=$1 seconds=$2 work=$3
  local name
  name=$(basename "$exe")
  local seeds=fuzz/corpus/$name
  mkdir -p "$seeds" "$work/$name"
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/$name-" "$work/$name" "$seeds" >"$work/$name.log" 2>&1; then
    echo "fuzz $name: ok"
  elif slow_only_under_load "$exe" "$work/$name"; then
    echo "fuzz $name: ok (stopped early: an input passed 10 s beside the other targets, but not alone)"
  else
    echo "fuzz $name: FAILED (log: $work/$name.log; crash input saved beside it)"
    tail -n 30 "$work/$name.log"
    return 1
  fi
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$work"
