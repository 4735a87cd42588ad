#!/usr/bin/env bash
# What a window manager reads from the windows, and what it makes of it: both forms undecorated,
# fixed and placed where we chose; the quit box a modal dialog of the main window with a title
# and a close box, centred by its real outer size; the About window found where it was moved.
# Also under openbox.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

# A window property as xprop prints it after the "=".
property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'; }

# The manager's frame as "left right top bottom"; without a manager there is none.
frame_of() {
  local extents
  extents=$(property "$1" _NET_FRAME_EXTENTS | tr -d ',')
  echo "${extents:-0 0 0 0}"
}

# Checks that a window's frame, plus the window, is centred on the 1280 x 1024 screen.
check_centred() {
  local x y w h l r t b
  read -r x y w h < <(window_geometry "$1")
  read -r l r t b < <(frame_of "$1")
  [ $((x - l)) -eq $(((1280 - w - l - r) / 2)) ] || fail "$2 at x $x (frame $l $r) is not centred"
  [ $((y - t)) -eq $(((1024 - h - t - b) / 2)) ] || fail "$2 at y $y (frame $t $b) is not centred"
}

check_undecorated() {
  [ "$(frame_of "$1")" = "0 0 0 0" ] || fail "$2 has a frame: $(frame_of "$1")"
  property "$1" _MOTIF_WM_HINTS | grep -q '^0x2, 0x0,' || fail "$2 asks for decorations: $(property "$1" _MOTIF_WM_HINTS)"
  xprop -id "$1" WM_NORMAL_HINTS | grep -q "program specified minimum size: $3" || fail "$2 is not fixed at $3"
  xprop -id "$1" WM_NORMAL_HINTS | grep -q "program specified maximum size: $3" || fail "$2 is not fixed at $3"
  xprop -id "$1" WM_NORMAL_HINTS | grep -q "window gravity: Static" || fail "$2 has no static gravity"
}


start_xserver
start_program "$BINARY"
MAIN_ID=$(printf '0x%x' "$WINDOW")

# The main window.
check_undecorated "$WINDOW" "the main window" "798 by 572"
check_centred "$WINDOW" "the main window"
[ "$(property "$WINDOW" WM_CLASS)" = '"tromalix", "tromalix"' ] || fail "WM_CLASS is $(property "$WINDOW" WM_CLASS)"
[ "$(property "$WINDOW" _NET_WM_NAME)" = '"TROMALIX 1.0"' ] || fail "_NET_WM_NAME is $(property "$WINDOW" _NET_WM_NAME)"
[ "$(property "$WINDOW" _NET_WM_PID)" = "$PROGRAM_PID" ] || fail "_NET_WM_PID is $(property "$WINDOW" _NET_WM_PID)"
[ -n "$(property "$WINDOW" WM_CLIENT_MACHINE)" ] || fail "no WM_CLIENT_MACHINE"
xprop -id "$WINDOW" WM_PROTOCOLS | grep -q 'WM_DELETE_WINDOW, _NET_WM_PING' || fail "not the close and ping protocols"
# The icon follows the first paint, the next time the loop is idle.
for _ in $(seq 50); do xprop -id "$WINDOW" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && break; sleep 0.1; done
xprop -id "$WINDOW" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32-pixel icon: $(cat "$PROGRAM_LOG")"
xprop -id "$WINDOW" WM_HINTS | grep -q 'accepts input or input focus: True' || fail "WM_HINTS does not ask for input"
[ "$(property "$WINDOW" _NET_WM_WINDOW_TYPE)" = _NET_WM_WINDOW_TYPE_NORMAL ] || fail "the main window is not a normal window"
property "$WINDOW" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the main window is off the task bar"
[ "$(xdotool getwindowfocus)" = "$WINDOW" ] || fail "the main window does not have the focus"

# The quit box.
click_main 705 336
BOX=$(wait_window '^Confirmation$') || fail "no box after Quitter"
[ "$(property "$BOX" _NET_WM_WINDOW_TYPE)" = _NET_WM_WINDOW_TYPE_DIALOG ] || fail "the box is not a dialog"
property "$BOX" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the box is not modal"
property "$BOX" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the box has a task-bar entry"
xprop -id "$BOX" WM_TRANSIENT_FOR | grep -q "$MAIN_ID" || fail "the box is not transient for the main window"
read -r _ _ bw bh < <(window_geometry "$BOX")
xprop -id "$BOX" WM_NORMAL_HINTS | grep -q "program specified maximum size: $bw by $bh" || fail "the box can be resized"
check_centred "$BOX" "the box"
[ "$(xdotool getwindowfocus)" = "$BOX" ] || fail "the box does not have the focus"
if under_window_manager; then
  [ "$(frame_of "$BOX")" != "0 0 0 0" ] || fail "the box has no title bar under a window manager"
  xdotool windowminimize "$BOX"
  sleep 0.5
  xprop -id "$WINDOW" WM_STATE | grep -q Iconic || fail "minimising the box left the main window shown"
  xdotool windowactivate "$WINDOW"
  sleep 0.5
  xprop -id "$BOX" WM_STATE | grep -q Normal || fail "restoring the main window did not bring the box back"
fi
xdotool key Escape
wait_gone '^Confirmation$' || fail "Escape did not close the box"

# The About window: transient, off the task bar, and found where it was moved.
click_main 705 298
ABOUT=$(wait_window 'A propos') || fail "the About window did not appear"
check_undecorated "$ABOUT" "the About window" "407 by 242"
check_centred "$ABOUT" "the About window"
xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -q "$MAIN_ID" || fail "the About window is not transient for the main window"
property "$ABOUT" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the About window has a task-bar entry"
xdotool windowmove "$ABOUT" 100 120
sleep 0.3
xdotool mousemove 120 342 sleep 0.2 click 3
wait_gone 'A propos' || fail "a right-click did not close the About window"
click_main 705 298
ABOUT=$(wait_window 'A propos') || fail "the About window did not come back"
read -r ax ay _ _ < <(window_geometry "$ABOUT")
[ "$ax $ay" = "100 120" ] || fail "the About window came back at $ax,$ay, not where it was moved (100,120)"
echo "ok"
