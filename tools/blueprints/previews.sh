#!/bin/sh
# Makes the ready-made layouts' pictures from the panoramas that furnish.journey takes: the upper row of each (her
# living room and bedroom), cropped and made small, embedded in content/general/blueprint/previews.svg, one group each.
set -e
cd "$(dirname "$0")/../.."
out=content/general/blueprint/previews.svg
{
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="560" height="1200" viewBox="0 0 560 1200">'
  echo '<!-- The pictures of the ready-made room layouts, made by tools/blueprints/previews.sh; do not edit. -->'
  y=0
  for picture in build/blueprints/*.png; do
    name=$(basename "$picture" .png)
    data=$(convert "$picture" -crop 2880x1020+0+330 +repage -resize 540x -strip png:- | base64 -w0)
    echo "<g id=\"preview_$name\" transform=\"translate(10 $y)\"><rect width=\"540\" height=\"191\" rx=\"8\" fill=\"#FFF7EC\"/><image width=\"540\" height=\"191\" href=\"data:image/png;base64,$data\"/></g>"
    y=$((y + 200))
  done
  echo '</svg>'
} > "$out"
