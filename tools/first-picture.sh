#!/usr/bin/env bash
# Times launch to the first picture in a real window, in turns with the least program that shows one (a window opened
# the same way, cleared and shown once), and prints each pair and their ratio. Without a display it starts a virtual
# one. Usage: tools/first-picture.sh [PAIRS] [WxH]   (from a built tree: build/bin/tidetown and tidetown-bench)
set -euo pipefail
pairs=${1:-5}
size=${2:-1920x1080}
bin=${BIN:-build/bin}
own_display=""
if [[ -z "${DISPLAY:-}" ]]; then
  export DISPLAY=:91
  Xvfb "$DISPLAY" -screen 0 "${size}x24" >/dev/null 2>&1 &
  own_display=$!
  trap 'kill $own_display 2>/dev/null' EXIT
  sleep 1
fi
data=$(mktemp -d)
trap 'rm -rf "$data"; [[ -n "$own_display" ]] && kill $own_display 2>/dev/null' EXIT

# Milliseconds from just before the launch to the clock the program prints at its first picture.
since_launch() {
  local start shown
  start=$(date +%s%N)
  shown=$("$@" 2>/dev/null | tail -1)
  echo $(((shown - start) / 1000000))
}

game_total=0 bare_total=0
for ((pair = 1; pair <= pairs; ++pair)); do
  rm -rf "${data:?}"/*
  game=$(since_launch "$bin/tidetown" --size "$size" --data-dir "$data" --time-first-picture)
  bare=$(since_launch "$bin/tidetown-bench" --first-window "$size")
  game_total=$((game_total + game)) bare_total=$((bare_total + bare))
  printf 'game %4d ms   bare window %4d ms   %s\n' "$game" "$bare" "$(awk "BEGIN{printf \"%.2f\", $game/$bare}")"
done
printf 'over %d pairs: %s times the bare window (load %s)\n' "$pairs" \
  "$(awk "BEGIN{printf \"%.2f\", $game_total/$bare_total}")" "$(cut -d' ' -f1 /proc/loadavg)"
