# Sourced by the end-to-end scenarios: an X server, a Wine prefix, the program, and the waits and
# actions of a user. Everything started here is ended by its PID in qb_cleanup.

QB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QB_BUILD=$QB_ROOT/build
QB_E2E=$QB_BUILD/e2e
QB_ARTIFACTS=$QB_BUILD/e2e-artifacts
QB_PIDS=()
QB_FAILURES=0
QB_DESKTOP_W=1280
QB_DESKTOP_H=800

# shellcheck source=scripts/wine-env.sh
. "$QB_ROOT/scripts/wine-env.sh"

qb_log() { printf '[e2e %s] %s\n' "$(date +%H:%M:%S)" "$*"; }
qb_fail() {
  qb_log "FAIL: $*"
  QB_FAILURES=$((QB_FAILURES + 1))
  qb_shot "failure-$QB_FAILURES"
}
qb_pass() { qb_log "ok: $*"; }

# qb_wait SECONDS DESCRIPTION COMMAND...: polls the command until it succeeds; false on timeout.
qb_wait() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  while ! "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      qb_log "timed out after ${seconds}s waiting for: $what"
      return 1
    fi
    sleep 0.1
  done
}

qb_start_x() {
  local fdfile=$QB_E2E/display
  rm -f "$fdfile"
  # -displayfd picks a free display number and tells it: no race with other servers.
  Xvfb -displayfd 3 -screen 0 ${QB_DESKTOP_W}x${QB_DESKTOP_H}x24 -nolisten tcp 3>"$fdfile" \
    >"$QB_E2E/xvfb.log" 2>&1 &
  QB_PIDS+=($!)
  qb_wait 10 "Xvfb to choose a display" test -s "$fdfile" || return 1
  export DISPLAY=:$(head -n1 "$fdfile")
  qb_wait 10 "Xvfb on $DISPLAY" xdpyinfo || return 1
  qb_log "X server on $DISPLAY"
}

qb_reg() { wine reg add "$@" /f >/dev/null 2>&1; }

# A prefix with a Japanese locale, fonts and one virtual desktop, made once and copied per run.
qb_make_prefix() {
  local template=$QB_E2E/prefix-template
  if [ ! -f "$template/.qb-e2e-ready" ]; then
    qb_log "making the Wine prefix template (once)"
    rm -rf "$template"
    mkdir -p "$template"
    (
      export WINEPREFIX=$template
      wine wineboot -i >/dev/null 2>&1
      qb_reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
      qb_reg 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d ${QB_DESKTOP_W}x${QB_DESKTOP_H}
      local fonts='HKCU\Software\Wine\Fonts\Replacements'
      qb_reg "$fonts" /v 'ＭＳ ゴシック' /d IPAGothic
      qb_reg "$fonts" /v 'ＭＳ Ｐゴシック' /d IPAPGothic
      qb_reg "$fonts" /v 'MS UI Gothic' /d IPAPGothic
      qb_reg "$fonts" /v 'ＭＳ 明朝' /d IPAMincho
      qb_reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96
      cp /usr/share/wine/fonts/*.ttf "$template/drive_c/windows/Fonts/" 2>/dev/null || true
      wineserver -w
    )
    touch "$template/.qb-e2e-ready"
  fi
  export WINEPREFIX=$QB_E2E/prefix
  rm -rf "$WINEPREFIX"
  cp -a "$template" "$WINEPREFIX"
  QB_APP_DIR=$WINEPREFIX/drive_c/Quillbox
  mkdir -p "$QB_APP_DIR"
}

# The wineserver of this run's own prefix, so that wine processes end with it.
qb_start_wineserver() {
  wineserver -p >/dev/null 2>&1
  QB_WINESERVER_STARTED=1
}

# qb_start NAME.exe: starts a copy of the program under that name in C:\Quillbox.
qb_install() {
  cp "$QB_BUILD/windows/app/quillbox.exe" "$QB_APP_DIR/${1:-quillbox.exe}"
  cp "$QB_BUILD/windows/app/quillbox.html" "$QB_APP_DIR/${1%.exe}.html" 2>/dev/null || true
}

qb_start_program() {
  local exe=${1:-quillbox.exe}
  (cd "$QB_APP_DIR" && exec wine "C:\\Quillbox\\$exe") >>"$QB_E2E/program.log" 2>&1 &
  QB_LAST_PID=$!
  QB_PIDS+=($QB_LAST_PID)
}

qb_program_running() { kill -0 "$1" 2>/dev/null; }

qb_window_exists() { xdotool search --name "$1" >/dev/null 2>&1; }
qb_window_id() { xdotool search --name "$1" 2>/dev/null | head -n1; }
qb_no_window() { ! qb_window_exists "$1"; }

# The clipboard through X, as another program would see it (Wine turns CR LF into LF).
qb_clip_set() { printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1; }
qb_clip_set_file() { xclip -selection clipboard -i "$1" >/dev/null 2>&1 </dev/null; }
qb_clip_get() { timeout 5 xclip -selection clipboard -o 2>/dev/null </dev/null; }
qb_clip_is() { [ "$(qb_clip_get)" = "$1" ]; }
qb_clip_is_not() { [ "$(qb_clip_get)" != "$1" ]; }

qb_shot() {
  mkdir -p "$QB_ARTIFACTS"
  import -display "$DISPLAY" -window root "$QB_ARTIFACTS/$1.png" >/dev/null 2>&1 || true
}

# The tray icon: the first icon sits at the right end of the virtual desktop's task bar.
qb_tray_click() {
  xdotool mousemove $((QB_DESKTOP_W - 11)) $((QB_DESKTOP_H - 10)) sleep 0.2 click "$1"
}

qb_ini() { printf '%s' "$QB_APP_DIR/${1:-quillbox}.ini"; }
qb_ini_has() { iconv -f CP932 -t UTF-8 "$(qb_ini)" 2>/dev/null | tr -d '\r' | grep -qxF -- "$1"; }

# Writes a settings file (given as UTF-8 lines) in the program's own Shift-JIS with CR LF.
qb_write_ini() {
  printf '%s\n' "$@" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$(qb_ini "${QB_INI_NAME:-quillbox}")"
}

qb_cleanup() {
  local pid
  if [ -n "${WINEPREFIX:-}" ] && [ -n "${QB_WINESERVER_STARTED:-}" ]; then
    timeout 10 wineserver -k >/dev/null 2>&1 || true
  fi
  for pid in "${QB_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${QB_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  QB_PIDS=()
}
