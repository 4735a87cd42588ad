# Shared helpers of the end-to-end tests: a private X server and the program on it.
# Usage: source lib.sh; start_xserver; start_program BINARY; ... ; the trap cleans up.
# With E2E_WINDOW_MANAGER=openbox, start_xserver also starts openbox on the new server.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts a private Xvfb on a display number it picks itself, so tests never meet another server.
# The argument is the screen, 1280x1024x24 unless told.
start_xserver() {
  local numberFile
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap cleanup EXIT
  for _ in $(seq 100); do
    if [ -s "$numberFile" ]; then
      export DISPLAY=":$(head -n 1 "$numberFile")"
      rm -f "$numberFile"
      if xdpyinfo >/dev/null 2>&1; then
        [ "${E2E_WINDOW_MANAGER:-}" = openbox ] && start_window_manager
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "Xvfb did not start"
}

# Starts openbox and waits until it says it manages the screen (EWMH's check window on the root).
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      # openbox announces itself before it has finished starting; on a loaded machine a window
      # mapped in that moment is never managed.
      sleep 0.5
      return 0
    fi
    sleep 0.05
  done
  fail "openbox did not start"
}

under_window_manager() { [ -n "${WM_PID:-}" ]; }

cleanup() {
  # The program first, so it never sees its display vanish.
  # A program deaf to SIGTERM is killed after a second.
  if [ -n "${PROGRAM_PID:-}" ]; then
    kill "$PROGRAM_PID" 2>/dev/null
    for _ in $(seq 10); do
      kill -0 "$PROGRAM_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$PROGRAM_PID" 2>/dev/null
    wait "$PROGRAM_PID" 2>/dev/null
  fi
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}

start_program() {
  PROGRAM_LOG=$(mktemp)
  "$1" 2>"$PROGRAM_LOG" &
  PROGRAM_PID=$!
  wait_for_main_window
}

# Starts the program with the standard descriptors named (1, 2, or "1 2") closed.
start_program_with_closed() {
  PROGRAM_LOG=/dev/null
  local closing=""
  for fd in $2; do closing="$closing $fd>&-"; done
  bash -c "exec \"\$0\" $closing" "$1" &
  PROGRAM_PID=$!
  wait_for_main_window
}

# Stops the X server (and its window manager); the next start_xserver makes a new one.
stop_xserver() {
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  WM_PID="" XVFB_PID=""
}

wait_for_main_window() {
  for _ in $(seq 200); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID"
      fail "the program ended at start-up with code $?: $(cat "$PROGRAM_LOG")"
    fi
    WINDOW=$(xdotool search --name '^TROMALIX 1\.0$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ] && xwininfo -id "$WINDOW" | grep -q 'IsViewable' && sleep 0.3 && return 0
    sleep 0.1
  done
  fail "the main window did not appear: $(cat "$PROGRAM_LOG")"
}

# Waits up to five seconds for the program to end; sets EXIT_CODE ("running" if it did not end).
wait_for_exit() {
  EXIT_CODE=0
  for _ in $(seq 50); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$PROGRAM_PID" 2>/dev/null; then
    EXIT_CODE=running
    return
  fi
  wait "$PROGRAM_PID" || EXIT_CODE=$?
  PROGRAM_PID=""
}

# Window geometry as "x y width height".
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# The colour of one screen pixel as rrggbb.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#' | tr 'A-F' 'a-f'
}

# Waits up to five seconds for a visible window whose name matches; prints its id.
wait_window() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to five seconds until no visible window's name matches.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Clicks (button $3, the left one unless told) at client coordinates of the main window, inside
# its 3-pixel frame.
click_main() {
  local x y w h
  read -r x y w h < <(window_geometry "$WINDOW")
  xdotool mousemove $((x + 3 + $1)) $((y + 3 + $2)) sleep 0.2 click "${3:-1}"
}
