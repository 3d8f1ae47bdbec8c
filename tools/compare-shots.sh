#!/usr/bin/env bash
# Whether two builds draw every screen alike: each place and panel that `tools/screens.sh --list` names, brought up in
# each build by the same lines as it is measured (eight characters, the same waits, the driver's fixed seed and clock),
# photographed with `shot` and compared channel by channel. A place is photographed again at each stop of `along`
# (`CatHouse@1`: against either end, and where a ride leaves the view), and on its way from one end to the other, half a
# unit a frame as `tools/screens.sh` pans it, every five units (`CatHouse~-12.5`, the view's x), so that what comes into
# view later, and what the view has only just reached, are seen too.
#
#   tools/compare-shots.sh [-j JOBS] [-o DIR] BEFORE AFTER [SCREEN...]
#
# BEFORE and AFTER are build folders; they may be the same one, which shows the noise of a screen against itself. It
# prints a table: the share of pixels of which some channel differs by more than 1%, and the largest difference of any
# channel, in levels of 255. For each shot that differs, DIR (/tmp/shots unless said) gets `NAME.side.png`: before,
# after, and their difference tenfold, at half size. The shots themselves are kept in DIR/before and DIR/after. A screen
# or stop that only AFTER has is named new; a screen that either build cannot bring up says so, with the driver's
# complaint in DIR/NAME.{before,after}.log.
set -euo pipefail

jobs=3 out=/tmp/shots
while (($#)); do
  case $1 in
    -j) jobs=$2; shift ;;
    -o) out=$2; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
(($# >= 2)) || { echo "usage: $0 [-j JOBS] [-o DIR] BEFORE AFTER [SCREEN...]" >&2; exit 2; }
before=$1 after=$2
shift 2
for build in "$before" "$after"; do
  [[ -x $build/bin/tidetown-drive ]] || { echo "no $build/bin/tidetown-drive: build tidetown-drive first" >&2; exit 1; }
done
# Without ImageMagick every comparison would come out empty, and every screen would pass as the same.
if ! identify -version 2>/dev/null | grep -q ImageMagick; then
  echo "$0 compares the shots with ImageMagick: install it first (Debian: apt-get install imagemagick)" >&2
  exit 1
fi
here=$(dirname "${BASH_SOURCE[0]}")
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

if (($# == 0)); then mapfile -t screens < <("$here/screens.sh" -b "$after" --list); else screens=("$@"); fi
old_places=$("$before/bin/tidetown-drive" --list-places)
mkdir -p "$out/before" "$out/after"

# Where the view stops at the left and the right end of the place in one build, read from an expectation's complaint.
ends_of() {
  local build=$1 place=$2 toward
  for toward in -1000 1000; do
    printf 'goto %s\nlook %s\nexpect class:Camera[0] x < -1000000\n' "$place" "$toward" |
      "$build/bin/tidetown-drive" --size 1920x1080 - 2>&1 | sed -nE 's/.*it is (-?[0-9.]+).*/\1/p' | head -n1
  done
}

# The pan from one end to the other, half a unit a frame, with a shot every ten frames: nothing for a place that does
# not pan, or whose view has no ends.
pan_shots() {
  local from=$1 to=$2 prefix=$3
  [[ -n $from && -n $to ]] || return 0
  awk -v a="$from" -v b="$to" -v prefix="$prefix" 'BEGIN {
    if (a < -999 || b > 999 || b - a < 0.5) exit
    for (i = 0; a + i * 0.5 < b + 0.25; i++) {
      x = a + i * 0.5
      printf "look %.2f\n", x
      if (i % 10 == 0) printf "shot %s~%.1f.png\n", prefix, x
    }
  }'
}

# The screen in one build, as `shot` sees it once the lines that bring it up have run, and a place at each stop of the
# view as well; nothing if it cannot be brought up, with the driver's words in the log.
photograph() {
  local screen=$1 side=$2 build=$3 name=${1/:/.}
  rm -f "$out/$side/$name.png" "$out/$side/$name"[@~]*.png
  local ends=()
  [[ $screen == *:* ]] || mapfile -t ends < <(ends_of "$build" "$screen")
  {
    "$here/screens.sh" -b "$build" --lines "$screen"
    echo "shot $out/$side/$name.png"
    if [[ $screen != *:* ]]; then
      echo "along shot $out/$side/$name@{}.png"
      pan_shots "${ends[0]:-}" "${ends[1]:-}" "$out/$side/$name"
    fi
  } | "$build/bin/tidetown-drive" --size 1920x1080 - >"$out/$name.$side.log" 2>&1 || true
  [[ -s $out/$side/$name.png ]]
}

# A grey picture of the largest difference of any channel at each pixel.
difference() {
  convert "$1" "$2" -alpha off -compose difference -composite -separate -evaluate-sequence max "$3"
}

# One row of the table: the shot `name` in both builds.
compare_shot() {
  local name=$1 a=$out/before/$1.png b=$out/after/$1.png d=$out/$1.diff.png
  local shown=$name
  [[ $name == *[@~]* ]] || shown=${name/./:}
  if [[ ! -s $a ]]; then echo "$shown new"; return 0; fi
  if [[ $(identify -format %wx%h "$a") != $(identify -format %wx%h "$b") ]]; then
    echo "$shown resized"
    return 0
  fi
  difference "$a" "$b" "$d"
  local share largest
  share=$(convert "$d" -threshold 1% -format '%[fx:100*mean]' info:)
  largest=$(convert "$d" -format '%[fx:round(255*maxima)]' info:)
  if [[ $largest != 0 ]]; then
    convert "$a" "$b" \( "$d" -level 0,10% \) +append -resize 50% "$out/$name.side.png"
  else
    rm -f "$out/$name.side.png"
  fi
  rm -f "$d"
  printf '%s %.3f %s\n' "$shown" "$share" "$largest"
}

compare_screen() {
  local screen=$1 name=${1/:/.}
  if ! grep -qxF "${screen%%[:+]*}" <<<"$old_places"; then
    photograph "$screen" after "$after" && echo "$screen new" || echo "$screen new-and-failed"
    return 0
  fi
  local had=true
  photograph "$screen" before "$before" || had=false
  if ! photograph "$screen" after "$after"; then echo "$screen failed"; return 0; fi
  if ! $had; then echo "$screen new"; return 0; fi
  local shot
  for shot in "$out/after/$name.png" "$out/after/$name"[@~]*.png; do
    [[ -e $shot ]] && compare_shot "$(basename "$shot" .png)"
  done
  return 0
}
export -f ends_of pan_shots photograph difference compare_shot compare_screen
export out before after here old_places

echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
# shellcheck disable=SC2016  # the inner shell expands it
printf '%s\n' "${screens[@]}" | xargs -P "$jobs" -I{} bash -c 'compare_screen "$1"' _ {} | tee "$out/rows" >&2
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

echo
echo "| screen | pixels over 1% | largest of 255 |"
echo "|---|---|---|"
sort "$out/rows" | awk 'NF == 2 { print "| `" $1 "` | " $2 " | |"; next } { printf "| `%s` | %s%% | %s |\n", $1, $2, $3 }'
