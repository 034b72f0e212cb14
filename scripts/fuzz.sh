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

run_one() {
  local exe=$1 seconds=$2 work=$3
  local name
  name=$(basename "$exe")
  local seeds=fuzz/corpus/$name
  mkdir -p "$seeds" "$work/$name"
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/$name-" "$work/$name" "$seeds" >"$work/$name.log" 2>&1; then
    echo "fuzz $name: ok"
  else
    echo "fuzz $name: FAILED (log: $work/$name.log; crash input saved beside it)"
    tail -n 30 "$work/$name.log"
    return 1
  fi
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$work"
