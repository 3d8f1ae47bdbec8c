#!/usr/bin/env bash
# `cmake --install` lays the game out as the Linux desktop expects, and the installed game, far from the build, draws
# its first picture from the content installed with it.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=org.tidetown.Tidetown

fail() {
  echo "$1" >&2
  exit 1
}

# A PNG's width and height are the 4-byte numbers at 16 and 20.
png_side() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tidetown share/tidetown/content/templates.json share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -f $prefix/$file ]] || fail "not installed: $file"
done
for side in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${side}x$side/apps/$id.png
  [[ -f $icon ]] || fail "no icon of $side pixels"
  [[ $(png_side "$icon") == "${side}x$side" ]] || fail "the icon of $side pixels is $(png_side "$icon")"
done
[[ ! -e $prefix/share/tidetown/content/.jobs ]] || fail "the bake's own bookkeeping was installed"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$prefix/bin/tidetown" --time-first-picture \
  --data-dir "$prefix/data" >/dev/null || fail "the installed game did not start"
