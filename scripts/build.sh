#!/usr/bin/env bash
# Builds the native build (build/native) and the Windows build (build/windows).
# Usage: scripts/build.sh [native|windows|clang-sanitize|all]
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=${QB_JOBS:-$(nproc)}

native() {
  cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/native -j "$jobs"
}
windows() {
  cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel --no-warn-unused-cli \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
  cmake --build build/windows -j "$jobs"
}
clang_sanitize() {
  cmake -S . -B build/clang-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQB_SANITIZE=ON -DQB_BUILD_BENCH=OFF \
    -DQB_BUILD_FUZZ=ON >/dev/null
  cmake --build build/clang-sanitize -j "$jobs"
}

case "$what" in
  native) native ;;
  windows) windows ;;
  clang-sanitize) clang_sanitize ;;
  all) native; windows; clang_sanitize ;;
  *) echo "usage: $0 [native|windows|clang-sanitize|all]" >&2; exit 2 ;;
esac
