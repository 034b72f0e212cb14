#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh all

echo "== native unit tests and CLI golden cases"
ctest --test-dir build/native --output-on-failure -j "$(nproc)"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
ctest --test-dir build/clang-sanitize --output-on-failure -j "$(nproc)"

echo "== Windows unit tests under Wine"
# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh
qb_wine_prefix
wine build/windows/tests/quillbox_tests.exe --gtest_brief=1
if [ -f build/windows/tests/quillbox_win_tests.exe ]; then
  # These make real windows, so they need an X server.
  scripts/with-xvfb.sh bash -c \
    'wine build/windows/tests/quillbox_win_tests.exe --gtest_brief=1; s=$?; wineserver -w; exit $s'
fi
wineserver -w

if [ -x scripts/e2e.sh ]; then
  echo "== end-to-end tests of quillbox.exe under Wine"
  scripts/e2e.sh
fi

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  scripts/fuzz.sh
fi
echo "all tests passed"
