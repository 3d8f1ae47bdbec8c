// What a finger has painted on a board of the place.

#include <fmt/format.h>

#include "drive/checks.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace tt {

TexturePtr ShownPicture(const Node& node) {
  if (const Ref<RawImage> image = node.GetBelow<RawImage>(Search::All)) return image->texture;
  const Ref<SpriteRenderer> renderer = node.GetBelow<SpriteRenderer>(Search::All);
  if (!renderer) throw Error("{} shows no picture", node.Path());
  if (!renderer->sprite || renderer->sprite->tiles.empty()) return nullptr;
  return renderer->sprite->tiles.front().texture;
}

namespace {

/// `T coloured RRGGBB`: the picture that it shows, one made in play, has that colour somewhere.
Verdict Coloured(Driver&, Node& node, Words& words) {
  const std::string colorText = words.Next("a colour");
  const std::optional<Color> wanted = Color::FromHex(colorText);
  if (!wanted) throw Error("'{}' is not a colour", colorText);
  const TexturePtr texture = ShownPicture(node);
  if (!texture) return {false, "it shows nothing"};
  if (texture->IsPage()) return {false, "it shows a picture as drawn"};
  const Pixels pixels = texture->Read();
  const auto count = std::ranges::count_if(pixels.data, [&](const Rgba& pixel) { return IsPaintedIn(pixel, *wanted); });
  return {count > 0, fmt::format("{} of its {} pixels are in that colour", count, pixels.data.size())};
}
DRIVE_CHECK("coloured", Coloured);

}  // namespace
}  // namespace tt
