#!/bin/sh
# Plays the scripts of a sequence folder in the order of their names, one after another on one data folder, with the
# seed that its file "seed" holds: for a fault that shows only across several sessions of play.
# Usage: run.sh DRIVER FOLDER
set -eu
driver=$1
folder=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
seed=$(cat "$folder/seed")
for script in "$folder"/*.script; do
  echo "== $(basename "$script")"
  "$driver" --seed "$seed" --data-dir "$data" "$script"
done
