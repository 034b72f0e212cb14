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
# Some of these make real windows, so all run on one private X server. A wineserver left from
# an earlier run without a display would be reused and could not make windows: wait it out.
wineserver -w
scripts/with-xvfb.sh bash -c '
  s=0
  wine build/windows/tests/quillbox_tests.exe --gtest_brief=1 || s=1
  if [ -f build/windows/tests/quillbox_win_tests.exe ]; then
    wine build/windows/tests/quillbox_win_tests.exe --gtest_brief=1 || s=1
  fi
  wineserver -w
  exit $s'

echo "== release package (import tables, size)"
scripts/package.sh

if [ -x scripts/e2e.sh ]; then
  echo "== end-to-end tests of quillbox.exe under Wine"
  scripts/e2e.sh
fi

echo "== end-to-end tests of the settings window under Wine"
bash e2e/settings_window.sh

echo "== end-to-end tests of line ends and undo under Wine"
bash e2e/line_ends.sh

echo "== end-to-end test of real SQL from notepad and back under Wine"
bash e2e/notepad_sql.sh

echo "== end-to-end tests of what users of a tray tool expect"
bash e2e/tray_manners.sh

echo "== soak run: memory over a thousand operations and a hundred settings windows"
bash e2e/soak.sh

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  scripts/fuzz.sh
fi
echo "all tests passed"
