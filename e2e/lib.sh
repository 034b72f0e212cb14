# Sourced by the end-to-end scenarios: an X server, a Wine prefix, the program, and the waits and
# actions of a user. Everything started here is ended by its PID in qb_cleanup.

QB_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QB_BUILD=$QB_ROOT/build
QB_E2E=${QB_E2E:-$QB_BUILD/e2e}
QB_ARTIFACTS=${QB_ARTIFACTS:-$QB_BUILD/e2e-artifacts}
QB_PIDS=()
QB_FAILURES=0
QB_PROGRAM_PID=0
QB_DESKTOP_W=1280
QB_DESKTOP_H=800

# shellcheck source=scripts/wine-env.sh
. "$QB_ROOT/scripts/wine-env.sh"

# The start of a run: the log, the programs built, an X server, a fresh prefix, the program in it.
qb_begin_run() {
  mkdir -p "$QB_E2E"
  : >"$QB_E2E/program.log"
  local exe
  for exe in "$QB_BUILD/windows/app/quillbox.exe" "$QB_BUILD/native/cli/quillbox-cli"; do
    [ -x "$exe" ] || { echo "e2e: $exe is missing; build first (scripts/build.sh all)" >&2; exit 1; }
  done
  qb_start_x || exit 1
  qb_make_prefix || exit 1
  qb_keep_desktop || exit 1
  qb_install quillbox.exe
}

# A Wine process for the whole run, as a user's session always has one: without it Wine closes its
# desktop a second after the program under test ends, and a copy started in that second finds no
# desktop to take its keys (measured: the X focus then goes nowhere until a window is clicked).
qb_keep_desktop() {
  local dir=$WINEPREFIX/drive_c/qb-desktop-keeper
  mkdir -p "$dir"
  cp "$QB_BUILD/windows/tests/qb_desktop_keeper.exe" "$dir/"
  wine 'C:\qb-desktop-keeper\qb_desktop_keeper.exe' 'C:\qb-desktop-keeper\up' \
    'C:\qb-desktop-keeper\end' >>"$QB_E2E/program.log" 2>&1 &
  QB_PIDS+=($!)
  qb_wait 30 "the desktop keeper" test -f "$dir/up" || { qb_fail "no desktop keeper"; return 1; }
}

# qb_end_run WHAT: the end of a run, failing when a check failed.
qb_end_run() {
  local crash=${WINEPREFIX:-}/drive_c/qb-crash.txt
  if [ -n "${WINEPREFIX:-}" ] && [ -s "$crash" ]; then
    mkdir -p "$QB_ARTIFACTS"
    cp "$crash" "$QB_ARTIFACTS/crash.txt"
    qb_fail "a program crashed ($(grep -m1 'Unhandled exception' "$crash")); backtrace in crash.txt"
  fi
  if [ "$QB_FAILURES" -gt 0 ]; then
    qb_log "$QB_FAILURES failure(s); screenshots in $QB_ARTIFACTS"
    exit 1
  fi
  qb_log "$1 passed; screenshots in $QB_ARTIFACTS"
}

qb_log() { printf '[e2e %s] %s\n' "$(date +%H:%M:%S.%3N)" "$*"; }
qb_fail() {
  qb_log "FAIL: $*"
  QB_FAILURES=$((QB_FAILURES + 1))
  qb_shot "failure-$QB_FAILURES"
}
qb_pass() { qb_log "ok: $*"; }
# With QB_E2E_TRACE set, every key and retried action is logged too (to line up with other logs).
qb_trace() { [ -z "${QB_E2E_TRACE:-}" ] || qb_log "trace: $*"; }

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

# The template's registry holds what qb_make_prefix put there. Under a heavy load a value written
# while wineboot was still settling has been seen to vanish, leaving no virtual desktop.
qb_prefix_complete() {
  grep -q '^"Desktop"="Default"' "$1/user.reg" 2>/dev/null &&
    grep -q "^\"Default\"=\"${QB_DESKTOP_W}x${QB_DESKTOP_H}\"" "$1/user.reg" 2>/dev/null &&
    grep -q 'IPAGothic' "$1/user.reg" 2>/dev/null &&
    grep -q 'qb-crash.txt' "$1/system.reg" 2>/dev/null
}

# A prefix with a Japanese locale, fonts and one virtual desktop, made once and copied per run.
qb_make_prefix() {
  local template=$QB_E2E/prefix-template attempt
  if [ ! -f "$template/.qb-e2e-ready" ] || ! qb_prefix_complete "$template"; then
    for attempt in 1 2 3; do
      qb_log "making the Wine prefix template (attempt $attempt)"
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
        qb_reg "$fonts" /v 'Times New Roman' /d 'Liberation Serif'
        qb_reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96
        # A program that crashes leaves its backtrace in C:\qb-crash.txt and ends, where it would
        # wait behind a crash dialog or, without one, end unseen: qb_end_run fails the run with it.
        local aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
        qb_reg "$aedebug" /v Debugger \
          /d 'cmd /c C:\windows\system32\winedbg.exe --auto %ld %ld >> C:\qb-crash.txt'
        qb_reg "$aedebug" /v Auto /d 1
        qb_reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
        cp /usr/share/wine/fonts/*.ttf "$template/drive_c/windows/Fonts/" 2>/dev/null || true
        wineserver -w
      )
      qb_prefix_complete "$template" && break
      qb_log "the template's registry lacks its settings"
    done
    qb_prefix_complete "$template" || { qb_fail "no complete Wine prefix after 3 attempts"; return 1; }
    touch "$template/.qb-e2e-ready"
  fi
  export WINEPREFIX=$QB_E2E/prefix
  # A run that was stopped may have left its read-only settings file immutable.
  [ "$(id -u)" -eq 0 ] && [ -d "$WINEPREFIX/drive_c" ] && chattr -R -i "$WINEPREFIX/drive_c" 2>/dev/null
  rm -rf "$WINEPREFIX"
  cp -a "$template" "$WINEPREFIX"
  QB_WINESERVER_STARTED=1  # every wine process of this prefix is one this run started
  QB_APP_DIR=$WINEPREFIX/drive_c/Quillbox
  mkdir -p "$QB_APP_DIR"
}

# The wineserver of this run's own prefix, kept running until the last wine process ends, so that
# qb_cleanup may end it (and with it only what this run started).
qb_start_wineserver() {
  wineserver -p >/dev/null 2>&1
  QB_WINESERVER_STARTED=1
}

# qb_install [NAME.exe]: the program and its help page in C:\Quillbox, under that name. The exe
# goes to a new file that is then renamed over the old one: written into the file that a copy runs
# from, it would change that copy's image under it (truncating a mapped file drops even the private
# copies of its pages, so the running program's initialised data would revert to the file's).
qb_install() {
  local exe=${1:-quillbox.exe}
  cp "$QB_BUILD/windows/app/quillbox.exe" "$QB_APP_DIR/$exe.new" &&
    mv -f "$QB_APP_DIR/$exe.new" "$QB_APP_DIR/$exe"
  cp "$QB_BUILD/windows/app/quillbox.html" "$QB_APP_DIR/${exe%.exe}.html" 2>/dev/null || true
}

qb_start_program() {
  local exe=${1:-quillbox.exe}
  (cd "$QB_APP_DIR" && exec wine "C:\\Quillbox\\$exe") >>"$QB_E2E/program.log" 2>&1 &
  QB_LAST_PID=$!
  QB_PIDS+=($QB_LAST_PID)
}

qb_window_exists() { xdotool search --name "$1" >/dev/null 2>&1; }
qb_window_id() { xdotool search --name "$1" 2>/dev/null | head -n1; }
qb_no_window() { ! qb_window_exists "$1"; }

# The clipboard through X, as another program would see it (Wine turns CR LF into LF).
qb_clip_set() { printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1; }
qb_clip_set_file() { xclip -selection clipboard -i "$1" >/dev/null 2>&1 </dev/null; }
qb_clip_get() { timeout 5 xclip -selection clipboard -o 2>/dev/null </dev/null; }
# qb_clip_set_raw FILE: the file's UTF-8 text put on the clipboard by another Windows program, line
# ends as they are (the X clipboard turns LF into CR LF on the way in). The program then reads it
# without an X transfer, which for megabytes depends on the X client answering Wine in time.
qb_clip_set_raw() {
  cp "$1" "$QB_APP_DIR/raw-input"
  cp "$QB_BUILD/windows/tests/qb_clipboard_setter.exe" "$QB_APP_DIR/"
  timeout 60 wine 'C:\Quillbox\qb_clipboard_setter.exe' 'C:\Quillbox\raw-input' \
    >>"$QB_E2E/program.log" 2>&1
}
qb_clip_is() { [ "$(qb_clip_get)" = "$1" ]; }
# A read that fails (the clipboard busy or empty) is no change: qb_clip_changed_from keeps what it read
# in QB_CLIP for the caller.
qb_clip_is_not() { qb_clip_changed_from "$1"; }
qb_clip_changed_from() { QB_CLIP=$(qb_clip_get) && [ "$QB_CLIP" != "$1" ]; }

qb_shot() {
  mkdir -p "$QB_ARTIFACTS"
  import -display "$DISPLAY" -window root "$QB_ARTIFACTS/$1.png" >/dev/null 2>&1 || true
}

# The tray icon: the first icon sits at the right end of the virtual desktop's task bar.
# Without a window manager the X keyboard focus follows the pointer, so after the click the pointer
# leaves the task bar (whose window would get the keys) for the middle of the desktop.
qb_tray_click() {
  xdotool mousemove $((QB_DESKTOP_W - 11)) $((QB_DESKTOP_H - 10)) sleep 0.2 click "$1" \
    sleep 0.2 mousemove $((QB_DESKTOP_W / 2)) $((QB_DESKTOP_H / 3))
}

qb_ini() { printf '%s' "$QB_APP_DIR/${1:-quillbox}.ini"; }
# (grep reads to the end: with pipefail, a "grep -q" that stops early fails the writer's pipe.)
qb_ini_has() { iconv -f CP932 -t UTF-8 "$(qb_ini)" 2>/dev/null | tr -d '\r' | grep -xF -- "$1" >/dev/null; }

# Writes a settings file (given as UTF-8 lines) in the program's own Shift-JIS with CR LF.
qb_write_ini() {
  printf '%s\n' "$@" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$(qb_ini "${QB_INI_NAME:-quillbox}")"
}

# A file that this user cannot replace. Wine moves a new file over one without write permission,
# and root may write anything, so as root the file is made immutable.
qb_make_read_only() {
  chmod a-w "$1"
  if [ "$(id -u)" -eq 0 ]; then
    chattr +i "$1" 2>/dev/null || return 1
    QB_IMMUTABLE+=("$1")
  fi
  ! (: >>"$1") 2>/dev/null
}
qb_make_writable() {
  [ "$(id -u)" -eq 0 ] && chattr -i "$1" 2>/dev/null
  chmod u+w "$1"
}
QB_IMMUTABLE=()

qb_cleanup() {
  local pid f
  for f in "${QB_IMMUTABLE[@]}"; do chattr -i "$f" 2>/dev/null; done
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

# qb_retry SECONDS WHAT ACTION CONDITION...: does the action, then waits up to a second for the
# condition, and again until it holds (for a key press that may come before the program listens).
qb_retry() {
  local seconds=$1 what=$2 action=$3
  shift 3
  local deadline=$((SECONDS + seconds)) i
  while [ "$SECONDS" -lt "$deadline" ]; do
    qb_trace "$action"
    eval "$action"
    for i in 1 2 3 4 5 6 7 8 9 10; do
      "$@" >/dev/null 2>&1 && return 0
      sleep 0.1
    done
  done
  qb_log "timed out after ${seconds}s: $what"
  return 1
}

# qb_never SECONDS COMMAND...: true when the command stays false for the whole time.
qb_never() {
  local deadline=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" >/dev/null 2>&1 && return 1
    sleep 0.1
  done
}

# The program's popup menus that are up: visible nameless windows of its class, but its 1x1 owner.
qb_popup_count() {
  local w n=0
  for w in $(xdotool search --onlyvisible --class quillbox.exe 2>/dev/null); do
    [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] || continue
    xdotool getwindowgeometry "$w" 2>/dev/null | grep 'Geometry: 1x1' >/dev/null || n=$((n + 1))
  done
  echo "$n"
}
qb_popup_visible() { [ "$(qb_popup_count)" -ge 1 ]; }
qb_submenu_visible() { [ "$(qb_popup_count)" -ge 2 ]; }
qb_popup_closed() { ! qb_popup_visible "$@"; }

# The popups' hot keys, as xdotool names them ("" when the operation popup has none).
QB_OP_KEY=ctrl+alt+o
QB_PHRASE_KEY=ctrl+alt+p

# qb_open_popup HOW: opens a popup by the operation hot key (hotkey), the tray icon's right button
# (tray), the phrase hot key (phrase), whichever the operation popup has (operation: its hot key,
# else the tray), or any other key given as xdotool names it.
qb_open_popup() {
  local how=$1
  [ "$how" != operation ] || { [ -n "$QB_OP_KEY" ] && how=hotkey || how=tray; }
  case $how in
    hotkey) qb_retry 10 "the operation popup by $QB_OP_KEY" "xdotool key $QB_OP_KEY" qb_popup_visible ;;
    tray) qb_retry 10 "the operation popup by the tray icon" "qb_tray_click 3" qb_popup_visible ;;
    phrase) qb_retry 10 "the phrase popup" "xdotool key $QB_PHRASE_KEY" qb_popup_visible ;;
    *) qb_retry 10 "a popup by $how" "xdotool key $how" qb_popup_visible ;;
  esac
}

# --- The keyboard. Every key meant for a popup or a window goes through qb_key (or qb_type),
# which first waits, bounded, until that popup or window has the X focus: a key sent anywhere
# else is lost, or worse, lands in another window.

# qb_titled TITLE: the visible windows titled exactly so (xdotool takes a pattern: quote it).
qb_titled() {
  xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null
}

# The X window that has the keyboard now.
qb_focus() { xdotool getwindowfocus 2>/dev/null; }

# qb_windows_of WHERE: the X windows of WHERE: "popup" (the program's own windows, of which a
# menu's owner is one; by class, as not every one of them carries the process id), "id:WINDOW" (that X window) or a window's exact title.
qb_windows_of() {
  case $1 in
    popup) xdotool search --class '^quillbox\.exe$' 2>/dev/null ;;
    id:*) echo "${1#id:}" ;;
    *) qb_titled "$1" ;;
  esac
}

# qb_keyboard_on WHERE: WHERE has the keyboard. For "popup": one is up, and its owner has the X
# focus, or Wine's desktop window has it: Wine then hands keys to its own foreground window, which
# is the owner unless another window took it (measured: 6 of 6 popups took a key sent that way).
# Not the task bar: keys there go to the task bar.
qb_keyboard_on() {
  local focus windows
  focus=$(qb_focus) || return 1
  if [ "$1" = popup ]; then
    qb_popup_visible || return 1
    windows="$(qb_windows_of popup)
$(qb_titled 'Default - Wine desktop')"
  else
    windows=$(qb_windows_of "$1")
  fi
  grep -qx -- "$focus" <<<"$windows"
}

# qb_await_keyboard WHERE [SECONDS]: waits until WHERE has the keyboard (10 s at most). A popup
# must get it on its own. A window that is up without it: without a window manager, Wine now and
# then leaves the X focus elsewhere after focus changes between processes; a user then clicks the
# window's caption, and so does this, and then does what a window manager would do on that click.
# Each step is logged.
qb_await_keyboard() {
  local where=$1 deadline=$((SECONDS + ${2:-10})) since=$SECONDS nudged=0 w
  until qb_keyboard_on "$where" && qb_keyboard_settled "$where"; do
    # A popup that has closed takes no more keys (the caller's wait says what it expected).
    [ "$where" != popup ] || qb_popup_visible || return 1
    if [ "$SECONDS" -ge "$deadline" ]; then
      if [ "$where" = popup ] && qb_popup_visible; then
        qb_log "the popup is up without the keyboard"
      else
        qb_log "timed out waiting for the keyboard on: $where"
      fi
      qb_focus_report
      return 1
    fi
    if [ "$where" != popup ] && [ $((SECONDS - since)) -ge 2 ] && [ "$nudged" -lt 2 ]; then
      w=$(qb_windows_of "$where" | head -n1)
      if [ -n "$w" ]; then
        nudged=$((nudged + 1))
        since=$SECONDS
        if [ "$nudged" = 1 ]; then
          qb_log "note: \"$where\" is up without the keyboard; clicking its caption"
          qb_focus_report
          qb_click_caption "$w"
        else
          qb_log "note: still without the keyboard; giving \"$where\" the X focus"
          xdotool windowfocus "$w" 2>/dev/null
        fi
      fi
    fi
    sleep 0.1
  done
}

# A window that has just got the X focus is given a moment before keys: Wine updates its keyboard
# state once the activation is processed, and keys that come earlier can be lost (or lose their
# Ctrl and Alt). The window that had the keyboard last is remembered for this in QB_KEYBOARD; a
# popup counts as another holder, as the window the program gives the keyboard back to after it
# has just been activated again.
QB_KEYBOARD=
qb_keyboard_settled() {
  local focus
  focus=$(qb_focus)
  if [ "$1" = popup ]; then
    QB_KEYBOARD=popup
    return 0
  fi
  [ "$focus" != "$QB_KEYBOARD" ] || return 0
  sleep 0.3
  [ "$(qb_focus)" = "$focus" ] && QB_KEYBOARD=$focus
}

# qb_key WHERE KEY...: presses keys (xdotool names) once WHERE has the keyboard.
qb_key() {
  local where=$1
  shift
  qb_await_keyboard "$where" && qb_trace "keys to $where: $*" && xdotool key "$@"
}
# qb_type WHERE TEXT: types text once WHERE has the keyboard.
qb_type() { qb_await_keyboard "$1" && xdotool type --delay 20 "$2"; }

# qb_choose KEY: presses an access key of a popup and waits until it has closed. Under Wine a
# menu's X window can show a moment before the menu takes keys; a key it missed is pressed again.
qb_choose() {
  qb_retry 10 "the popup to take $1" "qb_key popup $1" qb_popup_closed
}
# qb_popup_walk KEY...: moves through a popup with keys, the last of which closes it.
qb_popup_walk() {
  qb_key popup "$@" && qb_wait 10 "the popup to close" qb_popup_closed
}

# What has the keyboard, for a failure's log.
qb_focus_report() {
  local focus w
  focus=$(qb_focus)
  qb_log "X focus: $focus [$(xdotool getwindowname "$focus" 2>/dev/null)]" \
    "$(xprop -id "$focus" WM_CLASS 2>/dev/null | sed 's/.*= //')"
  qb_log "visible named windows:"
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    qb_log "  $w [$(xdotool getwindowname "$w" 2>/dev/null)]"
  done
}

# xdotool reports doubled positions for Wine's windows; xwininfo has them right.
qb_click_caption() {
  local x y
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  xdotool mousemove $((x + 40)) $((y + 8)) click 1
}

qb_dialog_open() { [ -n "$(qb_titled "$1")" ]; }
qb_dialog_closed() { ! qb_dialog_open "$1"; }

# qb_window_shot FILE TITLE: a picture of one window (of the whole screen when it is not up).
qb_window_shot() {
  mkdir -p "$QB_ARTIFACTS"
  local id
  id=$(qb_titled "$2" | head -n1)
  if [ -n "$id" ]; then
    import -display "$DISPLAY" -window "$id" "$QB_ARTIFACTS/$1.png" >/dev/null 2>&1 && return
  fi
  qb_shot "$1"
}

# The clipboard as X sees it equals the file's bytes (CR LF from the program arrives as LF).
qb_clip_matches() { qb_clip_get | cmp -s - "$1"; }

# Text in the program's line convention (CR LF), for the command-line tool.
qb_crlf() { perl -pe 's/\r?\n/\r\n/'; }

qb_cli() { "$QB_BUILD/native/cli/quillbox-cli" "$@"; }

# The expected clipboard after an operation: the command-line tool on the same text, as X sees it.
qb_expect() {
  local out=$1
  shift
  qb_crlf <"$QB_E2E/input" | qb_cli "$@" | tr -d '\r' >"$out"
}

# --- The program's life. QB_PROGRAM_PID is the copy the scenarios talk to.

qb_running() { [ "${1:-0}" -gt 0 ] && kill -0 "$1" 2>/dev/null; }
qb_ended() { ! qb_running "$1"; }

# The main window of the copy started last is up (not one of a copy from before).
qb_main_window_up() {
  qb_running "$QB_PROGRAM_PID" &&
    xdotool search --all --pid "$QB_PROGRAM_PID" --name '^Quillbox Setting$' >/dev/null 2>&1
}
qb_ready() { qb_wait 30 "the program's main window" qb_main_window_up; }

# qb_set_dpi DPI: the screen's DPI for programs started from now on.
qb_set_dpi() { qb_reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1"; }

# qb_start [EXE]: a clean start: any copy still running is ended first, then the program starts and
# is waited for until its hot key QB_READY_KEY (the operation key unless set; "" for none) opens
# its popup.
qb_start() {
  qb_stop
  qb_wait 15 "the windows of the last copy to go" qb_no_window '^Quillbox Setting$' ||
    { qb_fail "a program window outlived its process"; return 1; }
  # The scenarios open the operation popup by Ctrl+Alt+O.
  [ -f "$(qb_ini)" ] || qb_write_ini '[HotKey]' 'RightClick=Ctrl+Alt+O'
  qb_start_program "${1:-quillbox.exe}"
  QB_PROGRAM_PID=$QB_LAST_PID
  qb_ready || return 1
  local key=${QB_READY_KEY-$QB_OP_KEY}
  [ -n "$key" ] || return 0
  qb_retry 20 "the program to answer its hot key" "xdotool key $key" qb_popup_visible &&
    qb_popup_walk Escape
}

# Ends the program with its own "終了(&E)" and waits for the process to end.
qb_exit_program() {
  qb_open_popup tray && qb_choose e || return 1
  qb_wait 20 "the program to end" qb_ended "$QB_PROGRAM_PID"
}

# qb_stop: ends the running copy, if any: closes what is open, chooses 終了; when that fails (a
# failure of its own), ends the process by its PID, so that what follows starts clean.
qb_stop() {
  qb_running "$QB_PROGRAM_PID" || return 0
  if qb_dialog_open 'Quillbox Setting'; then
    qb_key 'Quillbox Setting' Escape
    qb_wait 5 "the settings window to close" qb_dialog_closed 'Quillbox Setting'
  fi
  qb_exit_program && return 0
  qb_fail "the program did not end by 終了; ending it by its PID $QB_PROGRAM_PID"
  kill "$QB_PROGRAM_PID" 2>/dev/null
  qb_wait 10 "the program to end" qb_ended "$QB_PROGRAM_PID" || kill -KILL "$QB_PROGRAM_PID" 2>/dev/null
  qb_wait 10 "the program to end" qb_ended "$QB_PROGRAM_PID"
}

# qb_main WHAT SCENARIO...: a runner's body: a fresh X server and prefix, each scenario, the
# program ended, and the exit status. Screenshots go to build/e2e-artifacts/WHAT.
qb_main() {
  local what=$1 s
  shift
  QB_ARTIFACTS=$QB_ARTIFACTS/$what
  rm -rf "$QB_ARTIFACTS"
  trap 'qb_stop; qb_cleanup' EXIT
  qb_begin_run
  for s in "$@"; do "scenario_$s"; done
  qb_stop
  qb_end_run "$what"
}

# The tray area holds an icon: more than a couple of colours in the icon's square.
qb_tray_icon_present() {
  local colours
  colours=$(import -display "$DISPLAY" -window root \
    -crop 16x16+$((QB_DESKTOP_W - 19))+$((QB_DESKTOP_H - 18)) +repage -format %k info: 2>/dev/null)
  [ "${colours:-0}" -gt 4 ]
}
qb_tray_icon_gone() { ! qb_tray_icon_present; }

# Notepad as the target window; its text is read by selecting all and copying.
qb_start_notepad() {
  wine notepad >/dev/null 2>&1 &
  QB_PIDS+=($!)
  QB_NOTEPAD_PID=$!
  qb_wait 30 "notepad" qb_window_exists 'メモ帳' || return 1
  QB_NOTEPAD=id:$(qb_window_id 'メモ帳')
}
qb_focus_notepad() {
  local w
  w=$(qb_window_id 'メモ帳')
  # In Wine's desktop the X focus can stay on the desktop after the click; a window manager would
  # give it to the window clicked.
  xdotool mousemove --window "$w" 200 200 click 1 windowfocus "$w"
}
qb_notepad_text_to() {
  qb_focus_notepad
  qb_clip_set "(notepad not read)"
  qb_key "$QB_NOTEPAD" ctrl+a ctrl+c
  qb_wait 5 "notepad's text on the clipboard" qb_clip_is_not "(notepad not read)"
  qb_clip_get >"$1" || qb_clip_get >"$1"
}
qb_clear_notepad() {
  qb_focus_notepad
  qb_key "$QB_NOTEPAD" ctrl+a Delete
}

# A dialog the program opened has the keyboard by itself before anything is typed into it: a
# failure of the program otherwise. The run then goes on as a user would (qb_await_keyboard).
qb_expect_dialog_keyboard() {
  qb_wait 3 "\"$1\" to have the keyboard" qb_keyboard_on "$1" && return 0
  qb_focus_report
  qb_fail "\"$1\" came up without the keyboard"
  qb_await_keyboard "$1"
}
# --- Balloons, window geometry, the registry ----------------------------------------------------

# What the balloons on the screen say, by a small Windows program reading the tooltips.
qb_balloons() {
  cp -n "$QB_BUILD/windows/tests/qb_balloon_reader.exe" "$QB_APP_DIR/" 2>/dev/null
  rm -f "$QB_APP_DIR/balloons.txt"
  wine 'C:\Quillbox\qb_balloon_reader.exe' 'C:\Quillbox\balloons.txt' >/dev/null 2>&1
  cat "$QB_APP_DIR/balloons.txt" 2>/dev/null
}
qb_balloon_says() { qb_balloons | grep -qF -- "$1"; }

# "X Y WIDTH HEIGHT" of an X window, from xwininfo (xdotool doubles Wine's positions).
qb_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
qb_visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }

# The program's popup menu that is up (its first), as an X window id.
qb_popup_window() {
  local w
  for w in $(xdotool search --onlyvisible --class quillbox.exe 2>/dev/null); do
    [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] || continue
    xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 1x1' || { echo "$w"; return 0; }
  done
  return 1
}

# The current user's Run key, as the program's prefix sees it.
qb_run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
qb_run_entry() { wine reg query "$qb_run_key" /v "${1:-quillbox}" 2>/dev/null | iconv -f CP932 -t UTF-8 | tr -d '\r'; }
# Notepad's text is exactly the file's bytes (read through the clipboard).
qb_notepad_is() { qb_notepad_text_to "$QB_E2E/notepad" && cmp -s "$QB_E2E/notepad" "$1"; }
