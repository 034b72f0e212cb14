#!/usr/bin/env bash
# Builds one or all of the builds named in CMakePresets.json: native (build/native), windows
# (build/windows, MinGW-w64), clang-sanitize (build/clang-sanitize, with the fuzzers) and
# clang-tsan (build/clang-tsan, ThreadSanitizer; not part of all).
# Usage: scripts/build.sh [native|windows|clang-sanitize|clang-tsan|all]; QB_JOBS sets the
# parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=${QB_JOBS:-$(nproc)}

build() {
  # --no-warn-unused-cli: an existing build was configured with the toolchain file already.
  cmake --preset "$1" --no-warn-unused-cli >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

case "$what" in
  native | windows | clang-sanitize | clang-tsan) build "$what" ;;
  all) build native && build windows && build clang-sanitize ;;
  *) echo "usage: $0 [native|windows|clang-sanitize|clang-tsan|all]" >&2; exit 2 ;;
esac
