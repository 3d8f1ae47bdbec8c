#!/usr/bin/env bash
# The real program in a real window: it follows a resize, the mouse starts a game, SIGTERM saves it, and mistakes get
# one clear line.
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

counted() { grep -qs "$1" "$work/data/analytics.log"; }

# The window is first made far taller than 4:3, so that the picture keeps its shape between bars. The click lands on
# the top of the start button only if the game followed the new size: a stretched picture would put it lower.
press_start() {
  local window
  window=$(xdotool search --onlyvisible --name Tidetown) || return 1
  xdotool windowsize "$window" 640 1600 windowmove "$window" 0 0
  xdotool mousemove --window "$window" 320 887 click 1
  counted 开始按钮
}

refuses "$game" --size huge
refuses env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/unused"

Xvfb -displayfd 3 -screen 0 800x1700x24 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=":$(<"$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

"$game" --data-dir "$work/data" --size 640x360 &
player=$!
eventually press_start
refuses "$game" --data-dir "$work/data" --size 640x360
eventually counted 进入

kill -TERM "$player"
wait "$player" || fail "it did not close cleanly"
grep -q room-SelectRoom "$work/data/SaveFile.es3" || fail "the hub was not saved"
