#!/bin/sh
# Makes the ready-made layouts' pictures from those that the layout tool took while furnish.journey ran (her sitting
# room and bedroom, "blueprintPreImg/NAME.png" in its data folder), made small and embedded in
# content/general/blueprint/previews.svg, one group each.
set -e
cd "$(dirname "$0")/../.."
pictures=build/blueprints/blueprintPreImg
out=content/general/blueprint/previews.svg
width=540
height=153
step=$((height + 10))
count=$(ls "$pictures"/*.png | wc -l)
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"560\" height=\"$((count * step))\" viewBox=\"0 0 560 $((count * step))\">"
  echo '<!-- The pictures of the ready-made room layouts, made by tools/blueprints/previews.sh; do not edit. -->'
  y=0
  for picture in "$pictures"/*.png; do
    name=$(basename "$picture" .png)
    data=$(convert "$picture" -resize "${width}x${height}!" -strip png:- | base64 -w0)
    echo "<g id=\"preview_$name\" transform=\"translate(10 $y)\"><rect width=\"$width\" height=\"$height\" rx=\"8\" fill=\"#FFF7EC\"/><image width=\"$width\" height=\"$height\" href=\"data:image/png;base64,$data\"/></g>"
    y=$((y + step))
  done
  echo '</svg>'
} > "$out"
