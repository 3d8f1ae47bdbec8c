#!/usr/bin/env bash
# The real program in a real window: it follows a resize, the mouse starts a game, SIGTERM saves it, mistakes get one
# clear line, and a full-screen window covers the display, so that a click finds what is drawn under it.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

eventually() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never: $*"
    sleep 0.3
  done
}

refuses() {
  local said
  ! said=$("$@" 2>&1) || fail "it ran: $*"
  [[ -n $said && $said != *$'\n'* ]] || fail "not one line from $*: $said"
}

counted() { grep -qs "$1" "${2:-$work/data}/analytics.log"; }

# The window is first made far taller than 4:3, so that the picture keeps its shape between bars. The click lands on
# the top of the start button only if the game followed the new size: a stretched picture would put it lower.
press_start() {
  local window
  window=$(xdotool search --onlyvisible --name Tidetown) || return 1
  xdotool windowsize "$window" 640 1600 windowmove "$window" 0 0
  xdotool mousemove --window "$window" 320 887 click 1
  counted 开始按钮
}

# Full screen on this display of 800 by 1700, the picture is 800 by 600 between bars from row 550, and the top of the
# start button, 327 of 480 rows down at 640 wide, lies 409 of its rows down. With no window manager to carry out the
# request the window once kept its first size, while the game drew and read the mouse as if it covered the display.
press_start_full_screen() {
  xdotool search --onlyvisible --name Tidetown >/dev/null || return 1
  xdotool mousemove 400 959 click 1
  counted 开始按钮 "$1"
}

refuses "$game" --size huge
refuses env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/unused"

# A display of 800 by 1700 of its own, named NAME, and made the one to use.
start_display() {
  Xvfb -displayfd 3 -screen 0 800x1700x24 3>"$work/display-$1" 2>/dev/null &
  eventually test -s "$work/display-$1"
  DISPLAY=":$(<"$work/display-$1")"
  export DISPLAY
}

# A copy of the game played so far, named NAME, which has seen the film that a first start plays, and counts afresh.
played_copy() {
  cp -r "$work/data" "$work/$1"
  : >"$work/$1/analytics.log"
}

has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
is_full_screen() { xprop -name Tidetown _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
is_windowed() { xprop -name Tidetown _NET_WM_STATE 2>/dev/null | grep -q '= *$'; }

start_display plain
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

"$game" --data-dir "$work/data" --size 640x360 &
player=$!
eventually press_start
refuses "$game" --data-dir "$work/data" --size 640x360
eventually counted 进入

kill -TERM "$player"
wait "$player" || fail "it did not close cleanly"
grep -q room-SelectRoom "$work/data/SaveFile.es3" || fail "the hub was not saved"

played_copy full
"$game" --data-dir "$work/full" --fullscreen &
player=$!
eventually press_start_full_screen "$work/full"
kill -TERM "$player"
wait "$player" || fail "it did not close cleanly from full screen"

# Under a window manager, which makes the window full screen itself, and out of it and back while the game runs: the
# game must follow each new size.
start_display managed
openbox >/dev/null 2>&1 &
eventually has_window_manager
played_copy managed
"$game" --data-dir "$work/managed" --fullscreen &
player=$!
eventually is_full_screen
wmctrl -r Tidetown -b remove,fullscreen
eventually is_windowed
xdotool search --name Tidetown windowsize 640 360
wmctrl -r Tidetown -b add,fullscreen
eventually is_full_screen
eventually press_start_full_screen "$work/managed"
kill -TERM "$player"
wait "$player" || fail "it did not close cleanly under a window manager"
