#!/usr/bin/env bash
# The keyboard after modal showings: when the quit box or the About window closes, the main window
# has the X input focus again and Enter clicks the focused button; a key release that finds its
# window gone leaves every command answering.
# Also under openbox.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"


# A right-click near the About window's bottom-left corner, which closes it.
right_click_about() {
  local ax ay aw ah
  read -r ax ay aw ah < <(window_geometry "$ABOUT")
  xdotool mousemove $((ax + 20)) $((ay + ah - 20)) sleep 0.2 click 3
  wait_gone 'A propos' || fail "a right-click did not close the About window"
}

focus_on_main() {
  for _ in $(seq 20); do
    [ "$(xdotool getwindowfocus)" = "$WINDOW" ] && return 0
    sleep 0.1
  done
  fail "$1: the focus is on $(xdotool getwindowfocus), not on the main window"
}

start_xserver
start_program "$BINARY"

# Quitter, Escape: Enter then clicks Quitter, which has the focus, and the box comes again.
click_main 705 336
wait_window '^Confirmation$' >/dev/null || fail "no box after Quitter"
xdotool key Escape
wait_gone '^Confirmation$' || fail "Escape did not close the box"
focus_on_main "after the box"
xdotool key Return
wait_window '^Confirmation$' >/dev/null || fail "Enter after the box did nothing: the keyboard is gone"
xdotool key n
wait_gone '^Confirmation$' || fail "N did not answer the box"

# A propos closed by a right-click: Enter opens it again.
click_main 705 298
ABOUT=$(wait_window 'A propos') || fail "the About window did not appear"
right_click_about
focus_on_main "after the About window"
xdotool key Return
ABOUT=$(wait_window 'A propos') || fail "Enter after the About window did nothing: the keyboard is gone"

# Keys sent to a window that the press closes: the release finds it gone.
xdotool key --window "$ABOUT" Menu
wait_gone 'A propos' || fail "the context-menu key sent to the About window did not close it"
click_main 705 336
BOX=$(wait_window '^Confirmation$') || fail "Quitter did not ask after the About window"
xdotool key --window "$BOX" Escape
wait_gone '^Confirmation$' || fail "Escape sent to the box did not close it"
click_main 705 336
BOX=$(wait_window '^Confirmation$') || fail "Quitter no longer asks after a release that found its box gone"
xdotool key --window "$BOX" n
wait_gone '^Confirmation$' || fail "a later box ignores its keys"
click_main 705 298
ABOUT=$(wait_window 'A propos') || fail "A propos no longer opens after a release that found its window gone"
right_click_about

# The focus taken away: a click on the main window brings it back.
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id/{print $4}')"
click_main 420 450
focus_on_main "after a click on the main window"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "ok"
