#!/usr/bin/env bash
# The figures that every screen is held to, in one table: every place that the hub and the map lead to, and every
# panel over the place that opens it, each with eight characters at 1920x1080.
#
#   tools/screens.sh [--quick] [-j JOBS] [-b BUILD] [-k DIR] [--lines] [SCREEN...]
#
# A screen is a place (`MyHome`), a place in a state that play brings it to (`Furn_Home+layout`), measured as a place,
# or a panel (`MyHome:dressup`; `tools/screens.sh --list` names them all). For each:
#
# - the frame: `stats FRAMES bare` (300, 30 with --quick), its time against the bare 500-sprite frame of the same run,
#   its draw calls, the screens of pixels that it covers (`fill`) and its allocations;
# - the peak: the highest resident memory, from `stats FRAMES` in a process of its own, since the bare frame's own
#   picture would count;
# - of a place, the pan: from one end of the place to the other, half a unit a frame (two with --quick), `stats 1` at
#   each step, its median, the frames after the first that took more than twice the median of the twenty frames
#   around them ("stalled"), and its peak: the highest resident memory by the pan's last frame. The pan follows the
#   peak's `stats FRAMES` in the same process, as a child pans a place that she has looked at, so the pan's peak is
#   never below the standing one: where it is the same, the pan held no more than the view standing. (A pan taken as
#   soon as the place has settled, before the view has stood, decodes more for itself in its first frames: see
#   docs/performance.md.)
#
# The screens take turns, JOBS at a time (3 unless said), so that the machine's other work weighs on all alike. It
# prints one line a screen as it goes, then the table, with each figure that misses its goal marked with a `!`: the
# frame at most 1.25 times the bare one (the hub 1.10), a place's view at most 3 screens of fill, no allocation, a peak
# under 220 MB, standing and panning, and at most 2 stalled frames in the pan.
#
# With -k, each screen's own lines are kept in DIR (`MyHome.frame`, `MyHome.pan`): a pan's `stats 1`
# lines say, of each frame, what it decoded and made for GL and the memory that it ended at, so that a stalled one, and
# the frame that raised the peak, can be told apart.
#
# With --lines, it measures nothing and prints, for each screen, the driver's lines that bring it up as it is measured
# (the place, its load, the eight characters and the panel), so that another script can look at the same screen.
set -euo pipefail

frames=300 step=0.5 jobs=3 build=build list=false keep= lines=false
while (($#)); do
  case $1 in
    --quick) frames=30 step=2 ;;
    --list) list=true ;;
    --lines) lines=true ;;
    -j) jobs=$2; shift ;;
    -b) build=$2; shift ;;
    -k) keep=$2; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done

drive="$build/bin/tidetown-drive"
[[ -x $drive ]] || { echo "no $drive: build tidetown-drive first" >&2; exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Each panel, over the place that opens it, and the lines that open it as a child does, separated by `;`.
declare -A panels=(
  [MyHome:dressup]="look 19; settle; tap WardrobeDress; expect eventually UI_Dressup visible; settle; wait 1"
  [MyHome:vanity]="look 14; settle; tap dressingTable; expect eventually UI_Makeup active; wait 1.5"
  [MyHome:phone]="tap shellBtn; wait 1"
  [DressupStore:beauty]="look -28.8; settle; tap beauty/wall/leftMirror; expect eventually UI_Beauty visible; settle; wait 1"
  [DressupStore:hair]="look -28.8; settle; tap beauty/wall/rightMirror; settle; wait 1"
  [DressupStore:freecut]="call rolesSwitcher HandleClick 1; settle; tap stylingChair; settle; expect eventually book active; tap left1/first; settle; tap btns/cut; settle; wait 1"
  [DogHouse1:maker]="panel UI_MakeMermaid; expect eventually UI_MakeMermaid active; wait 2"
  [Furn_Home:board]="tap furnShowBtn; wait 1.5"
  [Furn_Home:furnDesigner]="panel UI_DesignFurn; expect eventually UI_DesignFurn active; wait 2.5; tap UI_DesignFurn/sofa; wait 0.4; tap UI_DesignFurn/sofa/paintBtn; wait 1; tap parts/part1; wait 0.6; tap paintTypes/gradient/btn; wait 1"
  [SeabedPalace:book]="look Throne; settle; tap collectFurnBtn/btn; wait 2"
  # The arcade games come over a home from a play bubble, which picks one of the two: with the driver's fixed seed the
  # kitten's first bubble brings the fruit game and the second the cat-ball game, and each expects its own.
  [MyHome:fruit]="call chara_1 Ask Game; wait 0.3; tap chara_1/request; settle; expect eventually 9 CutFruitGame/createFruit/fruit* exists; wait 2"
  # The salon from the kitten's nail bubble: the paw spa with its towel in, then a nail up close, painted, with the finger
  # resting on the brush.
  [MyHome:spa]="call chara_1 Ask Nail; wait 0.3; tap chara_1/request; settle; expect eventually class:NailGame exists; expect eventually class:NailGame/spa/towel y > -3.2; wait 1"
  [MyHome:nails]="call chara_1 Ask Nail; wait 0.3; tap chara_1/request; settle; expect eventually class:NailGame exists; expect eventually class:NailGame/spa/towel y > -3.2; wait 0.4; hold class:NailGame/spa/towel 0.3; expect eventually class:NailGame/spa/ui/skip wholly-onscreen; tap class:NailGame/spa/ui/skip; expect eventually step2/hand active; wait 0.5; tap nail2; wait 0.8; tap main/color; wait 1; down 0 nail2+1.5,1.2; move 0 nail2+1.5,2.6 0.4; wait 1"
  # The garment designer from the workshop's third button, a colour chosen and one stroke made across the gown, and a
  # second under way, the finger resting on the gown while the frames are taken; from the phone, on the hub, as it
  # opens.
  [DiyClothesRoom:garments]="tap buttons/gown; expect eventually UI_DiyClothesPanel active; settle; wait 1.5; tap UI_DiyClothesPanel/CSBtn; wait 0.6; tap UI_DiyClothesPanel/yfchunse01/Icon; swipe painting+0,2 painting+0,-1.5 0.6; down 0 painting+-0.6,1.5; move 0 painting+0.6,-1 0.5; wait 1"
  [SelectRoom:garments]="tap shellBtn; expect eventually class:ShellPhone isShowed true; wait 0.4; tap phonePanel/apps/diyClothes; expect eventually UI_DiyClothesPanel active; settle; wait 1.5"
  # The list of layouts over her furnished home, once its first opening has run down it, and a layout's preview.
  [Furn_Home:blueprints]="tap blueprintBtn; expect eventually UI_BluePrintListPanel visible; wait 4"
  [Furn_Home:blueprint]="tap blueprintBtn; expect eventually UI_BluePrintListPanel visible; wait 4; tap bpCard[1]; expect eventually UI_BluePrintPreviewPanel visible; wait 1.5"
  [MyHome:mergecat]="call chara_1 Ask Game; wait 0.3; tap chara_1/request; settle; expect eventually 4 CutFruitGame exists; tap CutFruitGame/Canvas/closeBtn; wait 2; call chara_1 Ask Game; wait 0.3; tap chara_1/request; settle; expect eventually 5 ballMove BallMove.canUse true; tap -1,1; wait 0.8; tap 0.6,1; wait 0.8; tap -0.3,1; wait 0.8; tap 1.2,1; wait 0.8; tap -1.2,1; wait 0.8; tap 0.2,1; wait 0.8; tap 0.9,1; wait 0.8; tap -0.7,1; wait 2"
)

# Each place in a state of its own, and the lines that bring it there as a child does, separated by `;`: they run on
# arrival, as a place's load does.
declare -A states=(
  # Her home just after a ready-made layout has been put in from its list, the view where the sweep leaves it.
  [Furn_Home+layout]="tap blueprintBtn; expect eventually UI_BluePrintListPanel visible; wait 4; tap bpCard[1]; expect eventually UI_BluePrintPreviewPanel visible; wait 0.5; tap confirmBtn; expect eventually UI_ConfirmApplyBlueprint visible; wait 0.5; tap UI_ConfirmApplyBlueprint/panel/answers/confirmBtn; settle; expect eventually 15 class:Camera[0] x > 0; settle"
)

# The load that a place is measured under beyond the eight: lines run on arrival, before the townsfolk are counted and
# spawned. In the supermarket three of her characters each push a cart of twenty goods off the fruit shelves (a different
# run of them each), and stand in its first view with them. The seabed is measured at its sea floor, the busiest of its
# views, rather than at the waves where it opens. The sea-horse valley has twenty sea horses, as many as it keeps, the
# three ready-made ones and seventeen more across its first view.
load_of() {
  if [[ -v states[$1] ]]; then
    tr ';' '\n' <<<"${states[$1]}" | sed 's/^ *//'
    return 0
  fi
  if [[ $1 == SeaHorse ]]; then
    awk 'BEGIN { for (i = 0; i < 17; i++) printf "spawn seaHorse %.1f,-4.6 dropped\n", -27.4 + i }'
    printf 'settle\nexpect count class:SeaHorseToys 20\n'
    return 0
  fi
  if [[ $1 == HaiDi ]]; then
    printf 'look 38.4,-19
settle
'
    return 0
  fi
  [[ $1 == Supermarket ]] || return 0
  printf 'call rolesSwitcher HandleClick %d\n' 2 3
  printf 'wait 2\nsettle\nlook -19.2\n'
  local who i
  for who in 1 2 3; do
    printf 'drag chara_%d to %d,-4.3\n' "$who" $((-32 + 6 * who))
    for ((i = 0; i < 20; i++)); do
      printf 'drag produce/shelfGoods/g%02d to chara_%d/count\n' $((7 * (who - 1) + i)) "$who"
    done
    printf 'expect eventually chara_%d/text text 20/20\n' "$who"
  done
  printf 'look -38.4\ndrag chara_1 to -40.5,-4.3\ndrag chara_2 to -37.2,-4.3\ndrag chara_3 to -34.8,-4.3\nlook -38.4\n'
}

# The places a child reaches: the hub, the map and every place behind their doors, less the developers' own and the
# title.
places() { "$drive" --list-places | grep -vxE 'SCRoomTest|FurnRoomTest|StartRoom'; }

if $list; then
  places
  printf '%s\n' "${!states[@]}" "${!panels[@]}" | sort
  exit 0
fi
if (($# == 0)); then
  mapfile -t screens < <(places; printf '%s\n' "${!states[@]}" "${!panels[@]}" | sort)
else
  screens=("$@")
fi
for screen in "${screens[@]}"; do
  [[ $screen != *:* || -v panels[$screen] ]] || { echo "no panel $screen: see --list" >&2; exit 2; }
  [[ ${screen%%:*} != *+* || -v states[${screen%%:*}] ]] || { echo "no state ${screen%%:*}: see --list" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/screens.XXXXXX")
trap '[[ -z $keep ]] || { mkdir -p "$keep" && cp "$work"/*.frame "$work"/*.pan "$keep"/ 2>/dev/null; }; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/eight-characters.sh"

run() { "$drive" --size 1920x1080 - 2>&1 || true; }

# What an expectation that cannot hold says the value is.
value_of() { sed -nE 's/.*it is (-?[0-9.]+).*/\1/p' | head -n1; }

# Where the view stops at one end of the place, looking towards `toward`.
end_of() { printf 'goto %s\nlook %s\nexpect class:Camera[0] x < -1000000\n' "$1" "$2" | run | value_of; }

# The place, eight characters in the view and the panel open, if any.
prepare() {
  local screen=$1 place=${1%%:*}
  echo "goto ${place%%+*}"
  load_of "${screen%%:*}"
  spawn_up_to_eight "$2"
  printf 'wait 3\nsettle\n'
  if [[ $screen == *:* ]]; then tr ';' '\n' <<<"${panels[$screen]}" | sed 's/^ *//'; fi
}

if $lines; then
  for screen in "${screens[@]}"; do
    place=${screen%%:*}
    present=$(characters_in_view "${place%%+*}" "$(load_of "$place")")
    prepare "$screen" "${present:-0}"
  done
  exit 0
fi

# The pan, from one end to the other: nothing for a place that does not pan.
pan() {
  local from=$1 to=$2
  [[ -n $from && -n $to ]] || return 0
  awk -v a="$from" -v b="$to" -v step="$step" 'BEGIN {
    if (a < -999 || b > 999 || b - a < step) exit
    for (x = a; x < b + step / 2; x += step) printf "look %.2f\nstats 1\n", (x > b ? b : x)
  }'
}

stats_lines() { grep -E '^\{"logic_ms"' || true; }

# How many of the frames, one a line, took more than twice the median of the frames around them, `reach` on either
# side. A pan's frames draw more where the characters stand and less across bare rooms (the decorated homes fill 1.9
# screens where the eight stand and 1.15 past them): held against the whole pan's median, the frames before the
# characters would count as stalls for what they draw, not for what they wait for.
stalled_frames() {
  awk -v reach=10 '{ t[NR] = $1 } END {
    for (i = 1; i <= NR; i++) {
      n = 0
      for (j = i - reach; j <= i + reach; j++) {
        if (j < 1 || j > NR || j == i) continue
        # Insertion into the sorted window.
        for (k = ++n; k > 1 && w[k - 1] > t[j]; k--) w[k] = w[k - 1]
        w[k] = t[j]
      }
      median = (n % 2) ? w[(n + 1) / 2] : (w[n / 2] + w[n / 2 + 1]) / 2
      if (t[i] > 2 * median) stalled++
    }
    print stalled + 0
  }'
}

measure() {
  local screen=$1 present=$2 from=$3 to=$4 name=${1//:/-}
  { prepare "$screen" "$present"; echo "stats $frames bare"; } | run >"$work/$name.frame"
  local steps=
  [[ $screen == *:* ]] || steps=$(pan "$from" "$to")
  { prepare "$screen" "$present"; echo "stats $frames"; [[ -z $steps ]] || echo "$steps"; } | run >"$work/$name.pan"
  local frame peak pan
  frame=$(stats_lines <"$work/$name.frame" | head -n1)
  peak=$(stats_lines <"$work/$name.pan" | head -n1)
  pan=$(stats_lines <"$work/$name.pan" | tail -n +2)
  if [[ -z $frame || -z $peak || (-n $steps && -z $pan) ]]; then
    echo "$screen failed: $(grep -hvE '^\{' "$work/$name.frame" "$work/$name.pan" | tail -n1)"
    return
  fi
  # The pan's frames after the first, against their median; its peak, by its last frame.
  local times median stalled worst count panpeak=-
  [[ -z $pan ]] || panpeak=$(tail -n1 <<<"$pan" | jq .peak_mb)
  times=$(jq -r .frame_ms <<<"$pan" | tail -n +2)
  if [[ -n $times ]]; then
    count=$(wc -l <<<"$times")
    median=$(sort -g <<<"$times" | awk '{ a[NR] = $1 } END { printf "%.1f", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
    stalled=$(stalled_frames <<<"$times")
    worst=$(sort -g <<<"$times" | tail -n1 | awk '{ printf "%.0f", $1 }')
  else
    count=- median=- stalled=- worst=-
  fi
  jq -r --arg screen "$screen" --arg present "$present" --argjson peak "$(jq .peak_mb <<<"$peak")" \
    --arg panpeak "$panpeak" --arg count "$count" --arg median "$median" --arg stalled "$stalled" --arg worst "$worst" \
    '[$screen, $present, .frame_ms, .bare_ms, .frame_ratio, .draw_calls, .fill, .allocations, $peak, $count, $median,
      $stalled, $worst, $panpeak] | map(tostring) | join(" ")' <<<"$frame"
}
export -f measure prepare pan run stats_lines stalled_frames spawn_up_to_eight load_of
export drive frames step work townsfolk_list="${townsfolk[*]}"
export panels_list states_list
panels_list=$(for key in "${!panels[@]}"; do printf '%s\t%s\n' "$key" "${panels[$key]}"; done)
states_list=$(for key in "${!states[@]}"; do printf '%s\t%s\n' "$key" "${states[$key]}"; done)

echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
declare -A present from to
for screen in "${screens[@]}"; do
  place=${screen%%:*}
  if [[ ! -v present[$place] ]]; then
    present[$place]=$(characters_in_view "${place%%+*}" "$(load_of "$place")")
    : "${present[$place]:=0}"
    from[$place]=$(end_of "${place%%+*}" -1000)
    to[$place]=$(end_of "${place%%+*}" 1000)
  fi
done

for screen in "${screens[@]}"; do
  place=${screen%%:*}
  echo "$screen ${present[$place]} ${from[$place]:-x} ${to[$place]:-x}"
done | xargs -P "$jobs" -L1 bash -c '
  townsfolk=($townsfolk_list)
  declare -A panels states
  while IFS=$'"'"'\t'"'"' read -r key lines; do panels[$key]=$lines; done <<<"$panels_list"
  while IFS=$'"'"'\t'"'"' read -r key lines; do states[$key]=$lines; done <<<"$states_list"
  [[ $3 == x ]] && set -- "$1" "$2" "" ""
  measure "$@"' _ | tee "$work/rows" >&2
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

echo
echo "| screen | in view | frame ms | bare ms | ratio | draw calls | fill | allocations | peak MB | pan frames | pan median ms | stalled | slowest ms | pan peak MB |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
sort "$work/rows" | awk '$2 == "failed:" { print "| `" $1 "` | failed |"; next } {
    goal = ($1 == "SelectRoom") ? 1.10 : 1.25
    ratio = sprintf("%.2f", $5) ($5 > goal ? " !" : "")
    fill = $7 ($7 > 3 && $1 !~ /:/ ? " !" : "")
    alloc = $8 ($8 > 0 ? " !" : "")
    peak = $9 ($9 > 220 ? " !" : "")
    stalled = $12 ($12 != "-" && $12 > 2 ? " !" : "")
    panpeak = $14 ($14 != "-" && $14 > 220 ? " !" : "")
    printf "| `%s` | %s | %.1f | %.1f | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
      $1, $2, $3, $4, ratio, $6, fill, alloc, peak, $10, $11, stalled, $13, panpeak
  }'
