#!/bin/bash
# Compiles every source file of the game again, bypassing the compiler cache, and prints the processor seconds that
# each took, slowest first, then the median, the 90th percentile and the slowest. The build must exist.
#
#   tools/compile-times.sh [BUILD_DIR] [JOBS]
#
# Processor time rather than wall time, so that other work on the machine weighs less; it still weighs some.
set -euo pipefail
build=${1:-build}
jobs=${2:-4}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

ninja -C "$build" -t targets all | sed -n 's|^\(CMakeFiles/game\.dir/.*\.cpp\.o\): .*|\1|p' | sort -u >"$scratch/objects"

compile_one() {
  local build=$1 scratch=$2 object=$3
  local name=${object#CMakeFiles/game.dir/}
  local out="$scratch/$(echo "$name" | tr / _)"
  local command
  command=$(ninja -C "$build" -t commands -s "$object" | tail -1)
  command=${command//-o $object/-o $out}
  command=${command//-MF $object.d/-MF $out.d}
  local TIMEFORMAT='%U %S'
  { time (cd "$build" && CCACHE_DISABLE=1 bash -c "$command" >/dev/null 2>&1); } 2>"$out.time"
  read -r user system <"$out.time"
  awk -v user="$user" -v sys="$system" -v name="${name%.o}" 'BEGIN { printf "%.2f %s\n", user + sys, name }'
}
export -f compile_one
xargs -P "$jobs" -I{} bash -c 'compile_one "$@"' _ "$build" "$scratch" {} <"$scratch/objects" | sort -rn >"$scratch/times"

head -15 "$scratch/times"
awk '{ t[NR] = $1 } END {
  printf "files %d, median %.2f s, 90th percentile %.2f s, slowest %.2f s\n", NR, t[int(NR / 2) + 1], t[int(NR / 10) + 1], t[1]
}' "$scratch/times"
