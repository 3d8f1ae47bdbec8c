#!/usr/bin/env bash
# Plays a game into a data folder, then damages a copy of it in one way after another: truncations, flipped bits,
# swapped files, emptied and nulled keys, missing files, links, an immutable file and a save from a newer version.
# Each copy is then played twice with the same replay through several places, and so is an undamaged copy; every dump
# that the replay makes must be the undamaged one's, and the game must start and play without an error each time.
#
#   tools/damage-saves.sh [-b BUILD] [-k] [-s | -l | CASE...]
#
# With no case named, every case runs; -s runs the fixed sample that ./test runs, and -l lists every case. A case is
# KIND:FILE[:MORE], as -l prints them. -k keeps the folders, under a temporary folder that is named at the end.
# Prints a line a case, "ok" or what went wrong, and exits non-zero when any case went wrong. The case of an immutable
# file needs a user who may make one so (root), and is passed over otherwise.
set -euo pipefail

build=build keep=false sample=false list=false
while getopts "b:ksl" option; do
  case $option in
    b) build=$OPTARG ;;
    k) keep=true ;;
    s) sample=true ;;
    l) list=true ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

ALL_CASES=(
  truncate-half:SaveFile.es3 truncate-empty:SaveFile.es3 truncate-half:orcs.es3
  truncate-half:furnRoom/FurnRoomData0.data truncate-empty:selfAvatarData.data truncate-half:backup/SaveFile.es3
  flip-first:SaveFile.es3 flip-middle:furnRoom/FurnRoomData0.data flip-middle:selfAvatarData.data
  'flip-digit:SaveFile.es3:"room-SCRoomTest"' 'flip-digit:orcs.es3:"hunger"'
  swap:SaveFile.es3:orcs.es3
  empty-key:SaveFile.es3:common null-key:SaveFile.es3:common empty-key:SaveFile.es3:room-SCRoomTest
  null-key:SaveFile.es3:data empty-key:orcs.es3:orcs
  missing:SaveFile.es3 missing:orcs.es3 missing:furnRoom/FurnRoomData0.data
  link:SaveFile.es3 link:orcs.es3 link:furnRoom/FurnRoomData0.data link:makeup link:furnRoom
  immutable:furnRoom/FurnRoomData0.data
  newer:SaveFile.es3
)
# Quick, and each a different way in which a file can go wrong: cut short, flipped, linked, locked, swapped with another, emptied, missing, or written by a newer game.
SAMPLE_CASES=(
  truncate-half:SaveFile.es3 truncate-empty:orcs.es3 truncate-half:backup/SaveFile.es3
  flip-middle:furnRoom/FurnRoomData0.data flip-middle:selfAvatarData.data
  link:SaveFile.es3 link:orcs.es3 link:makeup link:furnRoom immutable:furnRoom/FurnRoomData0.data
  swap:SaveFile.es3:orcs.es3 null-key:SaveFile.es3:data empty-key:orcs.es3:orcs
  missing:SaveFile.es3 missing:furnRoom/FurnRoomData0.data 'flip-digit:SaveFile.es3:"room-SCRoomTest"'
  newer:SaveFile.es3
)

if $list; then
  printf '%s\n' "${ALL_CASES[@]}"
  exit
fi
cases=("$@")
if $sample; then cases=("${SAMPLE_CASES[@]}"); fi
if ((${#cases[@]} == 0)); then cases=("${ALL_CASES[@]}"); fi

drive=$(realpath -m "$build/bin/tidetown-drive")
[[ -x $drive ]] || { echo "no $drive: build tidetown-drive first" >&2; exit 1; }
command -v jq >/dev/null || { echo "the keys are damaged with jq, which is not installed" >&2; exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d "${TMPDIR:-/tmp}/damage-saves.XXXXXX")
fixed=()
finish() {
  local file
  for file in "${fixed[@]}"; do chattr -i "$file" 2>/dev/null || true; done
  if $keep; then echo "the folders are in $work"; else rm -rf "$work"; fi
}
trap finish EXIT

# Her home's furniture, a toy on a table, a character's hunger, painted make-up, her own look, a folded baby's seat,
# the hospital's air conditioner switched on, a café cat in a jumper, the rescue centre's cabinet left open, the
# supermarket's chilled cabinet left open with a food taken out, a sauced hot dog and a folded fan in the seabed market,
# the pearl boutique's box left open, a sticker in the beauty shop that has changed places with a stylist's, and a
# step picture of the clothing shop turned to its next print: a file of each kind.
cat >"$work/play.journey" <<'EOF'
goto CatHouse
goto SCRoomTest
call rolesSwitcher HandleClick 1
wait 2
drag teddy to EastTable2/top
call chara_1 SetNeed hunger 30
panel UI_Makeup
expect eventually UI_Makeup active
wait 1.5
tap btnBack
expect eventually not UI_Makeup active
panel UI_PlayerProfilePanel
expect eventually UI_PlayerProfilePanel/face active
wait 1
tap UI_PlayerProfilePanel/closeBtn
expect eventually not UI_PlayerProfilePanel active
goto BabyRoom
tap foldingBabySeat
expect eventually foldingBabySeat/closed active
goto Hospital
look airCon
tap airCon
expect coldAir active
goto CatDogCoffee
look lounge/dresserTop
drag petJumper to cafeCatWhite/bodySlot
expect eventually petJumper inside cafeCatWhite/bodySlot
goto RescueCenter
look cabinet
tap cabinet/Closed
expect eventually 1.5 cabinet RC_OpenCloseShelf_Coll.isOpened
goto Supermarket
look ChilledCabinet
tap ChilledCabinet/Closed
expect eventually 1.5 ChilledCabinet animation moren2
drag cheese to ChilledCabinet+-3,-1.4
expect eventually cheese not inside ChilledCabinet
goto SeabedMarket
look -20
carry 1 smBottleYellow to SeabedMarked_HotDog[0]+1.6,3.5
move 1 SeabedMarked_HotDog[0]+2.2,1.7 0.5
expect eventually SeabedMarked_HotDog[0] yellowColor 1
up 1
look 15
drag smFan to 13.5,-4.8
expect smFan SeabedMarket_ShanZi.isOpened false
goto ClothingShop2
look racks/boxVessel0
tap racks/boxVessel0/lidShut
expect racks/boxVessel0 isOpen true
goto BeautyStore
look npc_machineStylist
drag faceSticker to npc_machineStylist/HitTouPoint
expect eventually npc_machineStylist wears tiezhi/tiezhi3
drag heartSticker to npc_machineStylist/HitTouPoint
expect eventually heartSticker TevFaceTieZhi.tiezhiName tiezhi/tiezhi3
goto ClothingShop
look teePicture
tap teePicture
expect eventually teePicture/step1 visible
goto Furn_Home
goto SCRoomTest
EOF
# The same game played on: what the links lead to, which must never be what the game finds.
cat >"$work/play-on.journey" <<'EOF'
goto SCRoomTest
drag teddy to EastTable1/top
call chara_1 SetNeed hunger 95
goto Furn_Home
goto SCRoomTest
EOF
# Each place as it is built from the save, her hunger, which the dumps leave out, and her own page, which reads her
# look. Leaving her home writes its file.
cat >"$work/replay.journey" <<'EOF'
goto SCRoomTest
expect chara_1 need hunger 22..30
dump
panel UI_PlayerProfilePanel
expect eventually UI_PlayerProfilePanel/face active
wait 1
dump UI_PlayerProfilePanel
tap UI_PlayerProfilePanel/closeBtn
expect eventually not UI_PlayerProfilePanel active
goto CatHouse
dump
goto BabyRoom
expect foldingBabySeat/closed active
dump
goto Hospital
expect airCon KongTiaoTool.isOpen true
dump
goto CatDogCoffee
expect petJumper inside cafeCatWhite/bodySlot
expect cafeCatWhite wears default/jumper
dump
goto RescueCenter
expect cabinet RC_OpenCloseShelf_Coll.isOpened
dump
goto Supermarket
expect ChilledCabinet isOpened true
expect cheese not inside ChilledCabinet
dump
goto SeabedMarket
expect SeabedMarked_HotDog[0] yellowColor 1
expect smFan SeabedMarket_ShanZi.isOpened false
dump
goto ClothingShop2
expect racks/boxVessel0 isOpen true
expect floorShoes touchable
goto ClothingShop
expect teePicture/step1 visible
dump
goto Furn_Home
dump
goto SCRoomTest
EOF
# A save that a newer version made cannot be read as it is: it is only to be left alone, by a game that starts.
printf 'goto SCRoomTest\ngoto Furn_Home\ngoto SCRoomTest\n' >"$work/start.journey"

run() { "$drive" --data-dir "$1" "$2" >"$3" 2>"$3.log"; }

run "$work/played" "$work/play.journey" "$work/play.out" || { cat "$work/play.out.log" >&2; exit 1; }
cp -a "$work/played" "$work/other"
run "$work/other" "$work/play-on.journey" "$work/play-on.out" || { cat "$work/play-on.out.log" >&2; exit 1; }
cp -a "$work/played" "$work/undamaged"
for round in 1 2; do
  run "$work/undamaged" "$work/replay.journey" "$work/undamaged.$round" ||
    { cat "$work/undamaged.$round.log" >&2; exit 1; }
done

# Flips the lowest bit of the byte at OFFSET.
flip_byte() {
  local file=$1 offset=$2 byte
  byte=$(od -An -tu1 -j "$offset" -N1 "$file" | tr -d ' ')
  printf '%b' "$(printf '\\%03o' $((byte ^ 1)))" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# Rewrites a file of keys with jq, keeping it unreadable by others.
rewrite_json() {
  local file=$1 filter=$2
  jq "$filter" "$file" >"$file.new" && chmod 600 "$file.new" && mv "$file.new" "$file"
}

# Damages the folder DATA as CASE says. Prints what the checks are to mind: "kept FILE" (to be left as it is),
# "unlinked FILE" (a link to be moved out of the way), "skip REASON".
damage() {
  local data=$1 kind file more size offset
  IFS=: read -r kind file more <<<"$2"
  local path=$data/$file
  [[ -e $path || $kind == link ]] || { echo "skip $file is not in the played folder"; return; }
  case $kind in
    truncate-half) size=$(stat -c %s "$path") && truncate -s $((size / 2)) "$path" ;;
    truncate-empty) truncate -s 0 "$path" ;;
    flip-first) flip_byte "$path" 0 ;;
    flip-middle) flip_byte "$path" $(($(stat -c %s "$path") / 2)) ;;
    flip-digit)
      # The first digit after the text MORE stays a digit: the file is still good JSON, holding another number.
      offset=$(grep -bo -F -m1 "$more" "$path" | head -1 | cut -d: -f1)
      [[ -n $offset ]] || { echo "skip $file does not hold $more"; return; }
      offset=$((offset + $(tail -c +$((offset + 1)) "$path" | grep -bo -m1 '[0-9]' | head -1 | cut -d: -f1)))
      flip_byte "$path" "$offset"
      ;;
    swap) mv "$path" "$data/swapped" && mv "$data/$more" "$path" && mv "$data/swapped" "$data/$more" ;;
    empty-key) rewrite_json "$path" ".values[\"$more\"] = {}" ;;
    null-key) rewrite_json "$path" ".values[\"$more\"] = null" ;;
    missing) rm -rf "$path" ;;
    link)
      rm -rf "$path"
      ln -s "$work/other/$file" "$path"
      echo "unlinked $file"
      ;;
    immutable)
      chattr +i "$path" 2>/dev/null || { echo "skip only a privileged user may make a file immutable"; return; }
      echo "kept $file"
      ;;
    newer)
      # Both copies, as a newer version of the game writes them.
      local copy
      for copy in "$path" "$data/backup/$file"; do rewrite_json "$copy" '.formatVersion = 99'; done
      echo "kept $file"
      echo "kept backup/$file"
      ;;
    *) echo "skip no such kind of damage: $kind" ;;
  esac
}

failed=0
for case in "${cases[@]}"; do
  name=${case//\//_}
  data=$work/$name
  cp -a "$work/played" "$data"
  notes=$(damage "$data" "$case")
  # Made so in a subshell: the way back out must be known here.
  if [[ $case == immutable:* ]]; then fixed+=("$data/${case#immutable:}"); fi
  if [[ $notes == skip* ]]; then
    echo "$case: skipped (${notes#skip })"
    continue
  fi
  declare -A before=()
  while read -r note file; do
    [[ $note == kept ]] && before[$file]=$(sha256sum <"$data/$file")
  done <<<"$notes"
  problem="" replay=$work/replay.journey
  if [[ $case == newer:* ]]; then replay=$work/start.journey; fi
  for round in 1 2; do
    out=$work/$name.$round
    if ! run "$data" "$replay" "$out"; then
      problem="play $round failed: $(grep -m1 -E 'error|not so|:[0-9]+:' "$out.log" || tail -1 "$out.log")"
      break
    fi
    # Once a file cannot be replaced nothing is saved, so only the first play must match.
    if [[ $notes != *kept* || $round == 1 ]] && [[ $case != newer:* ]] && ! cmp -s "$out" "$work/undamaged.$round"; then
      problem="play $round found another game than the undamaged folder holds"
      break
    fi
  done
  while read -r note file; do
    [[ -n $problem ]] && break
    if [[ $note == kept && $(sha256sum <"$data/$file") != "${before[$file]}" ]]; then problem="$file was changed"; fi
    if [[ $note == unlinked && -L $data/$file ]]; then problem="the link at $file is still in place"; fi
  done <<<"$notes"
  if [[ -z $problem ]] && find "$data" \( -name journal -o -name '*.staged' \) | grep -q .; then
    problem="a save was left unfinished: $(find "$data" \( -name journal -o -name '*.staged' \) | head -1)"
  fi
  unset before
  if [[ -n $problem ]]; then
    echo "$case: $problem"
    failed=$((failed + 1))
  else
    echo "$case: ok"
  fi
done
((failed == 0)) || { echo "$failed of ${#cases[@]} cases went wrong" >&2; exit 1; }
