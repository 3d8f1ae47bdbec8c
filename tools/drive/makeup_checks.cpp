// What the player has painted on a face.

#include <fmt/format.h>

#include "drive/checks.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace tt {
namespace {

/// `T painted SLOT RRGGBB`: the slot shows a picture that the player painted, with that colour somewhere on it.
Verdict Painted(Driver&, Node& node, Words& words) {
  const std::string slotName = words.Next("a slot"), colorText = words.Next("a colour");
  const std::optional<Color> wanted = Color::FromHex(colorText);
  if (!wanted) throw Error("'{}' is not a colour", colorText);
  const Ref<Skeleton> skeleton = node.GetBelow<Skeleton>(Search::All);
  if (!skeleton) throw Error("{} has no skeleton", node.Path());
  const AttachmentPtr& shown = skeleton->GetSlot(slotName).Shown();
  if (!shown || !shown->sprite || shown->sprite->tiles.empty()) return {false, "it shows nothing"};
  const TexturePtr& texture = shown->sprite->tiles.front().texture;
  if (texture->IsPage()) return {false, fmt::format("it shows {} as drawn", shown->name)};
  const Pixels pixels = texture->Read();
  const bool found = std::ranges::any_of(pixels.data, [&](const Rgba& pixel) { return IsPaintedIn(pixel, *wanted); });
  return {found, fmt::format("{} is painted, {} in that colour", shown->name, found ? "and" : "but not")};
}
DRIVE_CHECK("painted", Painted);

}  // namespace
}  // namespace tt
