# What the scripts that measure a place with eight characters in the view share (sourced; `drive` names the driver):
# the townsfolk spawned, and how many characters are there already.

townsfolk=(npc_c16 npc_c2 npc_c3 npc_c6 npc_c9 npc_c10 npc_c11 npc_c12)

# How many characters are in the view once she has arrived, and the lines of the place's load, if any, have run: the
# count is read from the expectation's complaint.
characters_in_view() {
  { printf 'goto %s\n' "$1"; [[ -z ${2:-} ]] || printf '%s\n' "$2"; printf 'wait 2\nsettle\nexpect count class:Character onscreen < 0\n'; } |
    "$drive" --size 1920x1080 - 2>&1 | sed -nE 's/.*it is ([0-9]+).*/\1/p' | head -n1 || true
}

# The steps that fill the view up to eight with townsfolk spread across it, when `present` are there already.
spawn_up_to_eight() {
  local present=$1 i
  for ((i = present; i < 8; i++)); do
    echo "spawn ${townsfolk[i]} screen:$(awk -v i="$i" 'BEGIN { printf "%.2f", 0.1 + 0.1 * i }'),0.3"
  done
}
