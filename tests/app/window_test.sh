#!/usr/bin/env bash
# The real program in a real window: the mouse starts a game, SIGTERM saves it, and mistakes get one clear line.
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

press_start() {
  local window
  window=$(xdotool search --onlyvisible --name Tidetown) || return 1
  xdotool mousemove --window "$window" 320 270 click 1
  counted 开始按钮
}

refuses "$game" --size huge
refuses env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/unused"

Xvfb -displayfd 3 -screen 0 800x600x24 3>"$work/display" 2>/dev/null &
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
