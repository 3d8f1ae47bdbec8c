#!/usr/bin/env bash
# The peak memory of every place that the hub and the map lead to, with eight characters in the view at 1920x1080,
# as the table of docs/performance.md reads it: go there, fill the view up to eight characters with townsfolk,
# let them settle, then `stats 300` (without `bare`, whose own picture would count). Each run is a process of its
# own, since the peak is the highest resident memory since the driver started; the places take turns, run by run,
# so that the machine's other work weighs on all of them alike.
#
#   tools/memory-peaks.sh [-r RUNS] [-j JOBS] [-b BUILD] [PLACE...]
#
# Prints one line a run (place, run, characters in view before and after, peak_mb, resident_mb, pages_mb), then a
# line a place with its lowest and highest peak, and marks those over the goal.
set -euo pipefail

runs=3 jobs=3 build=build goal=220
while getopts "r:j:b:g:" option; do
  case $option in
    r) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    g) goal=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

drive="$build/bin/tidetown-drive"
[[ -x $drive ]] || { echo "no $drive: build tidetown-drive first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/memory-peaks.XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The places a child reaches: the hub, the map and every place behind their doors. The developers' own places and
# the title are left out.
if (($# == 0)); then
  mapfile -t places < <("$drive" --list-places | grep -vxE 'SCRoomTest|FurnRoomTest|StartRoom')
else
  places=("$@")
fi

source "$(dirname "${BASH_SOURCE[0]}")/eight-characters.sh"

journey() {
  echo "goto $1"
  spawn_up_to_eight "$2"
  printf 'wait 3\nsettle\nstats 300\n'
}

measure() {
  local place=$1 run=$2 present=$3 out
  out=$(journey "$place" "$present" | "$drive" --size 1920x1080 - 2>&1 || true)
  if ! grep -qE '^\{"logic_ms"' <<<"$out"; then
    echo "$place $run $present - failed: $(tail -n1 <<<"$out")"
    return
  fi
  jq -r --arg place "$place" --arg run "$run" --arg present "$present" \
    '"\($place) \($run) \($present) \(.peak_mb) \(.resident_mb) \(.pages_mb)"' < <(grep -E '^\{"logic_ms"' <<<"$out")
}
export -f measure journey spawn_up_to_eight
export drive townsfolk_list="${townsfolk[*]}"

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
declare -A present
for place in "${places[@]}"; do
  present[$place]=$(characters_in_view "$place")
  : "${present[$place]:=0}"
done

for ((run = 1; run <= runs; run++)); do
  for place in "${places[@]}"; do echo "$place $run ${present[$place]}"; done
done | xargs -P "$jobs" -L1 bash -c 'townsfolk=($townsfolk_list); measure "$@"' _ | tee "$work/runs"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

echo
echo "place  lowest and highest peak (MB) of $runs runs"
awk -v goal="$goal" '$4 != "-" {
    if (!($1 in low) || $4 < low[$1]) low[$1] = $4
    if ($4 > high[$1]) high[$1] = $4
  }
  $4 == "-" { failed[$1]++ }
  END {
    for (p in low) printf "%s %.1f %.1f%s\n", p, low[p], high[p], (high[p] > goal ? "  over" : "")
    for (p in failed) if (!(p in low)) printf "%s failed\n", p
  }' "$work/runs" | sort
