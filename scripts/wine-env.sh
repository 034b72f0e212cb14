# Sourced: a private Wine prefix (64-bit, Japanese locale, code page 932) for the tests.
# QB_WINEPREFIX chooses where it lives; it is made once and reused.
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEPREFIX=${QB_WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wineprefix}

qb_wine_prefix() {
  if [ ! -f "$WINEPREFIX/.qb-ready" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.qb-ready"
  fi
}
