#include "bake/icon.h"

#include <algorithm>

#include "bake/raster.h"
#include "engine/storage/files.h"

namespace tt {

Pixels DrawIcon(Bake& bake, const std::filesystem::path& svg, int side) {
  const std::optional<std::string> text = ReadFile(svg);
  if (!text) throw Error("cannot read {}", svg.string());
  const Drawing drawing(svg.string(), *text);
  Artwork artwork = IsolateWhole(bake, drawing.Root());
  const Box& box = drawing.ViewBox();
  artwork.density = static_cast<float>(side) / std::max(box.Size().x, box.Size().y);
  const Raster raster = Rasterize(bake, artwork);
  // The picture comes back trimmed to what is drawn: it is put back where it lies in the square.
  Pixels square(side, side);
  const glm::ivec2 offset = glm::round((raster.box.min - box.min) * artwork.density);
  for (int y = 0; y < raster.pixels.height; ++y) {
    for (int x = 0; x < raster.pixels.width; ++x) {
      const glm::ivec2 at = offset + glm::ivec2(x, y);
      if (at.x >= 0 && at.y >= 0 && at.x < side && at.y < side) square.At(at.x, at.y) = raster.pixels.At(x, y);
    }
  }
  return square;
}

}  // namespace tt
