/*
 * Builds the icon from sprite nodes, one for each picture, laid out in the rig's own space under a
 * single holder node that is then scaled and moved to fit the widget's rectangle. Each showing
 * first discards the last holder and the lists of its renderers. Colours set on those renderers go
 * with them, so a tint must be given after the showing it is meant for.
 */
#include "game/maker/edit/skin_icon.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/affine.h"
#include "engine/skeleton/skeleton_data.h"

namespace tt {

DEFINE_TYPE(SkinIcon);

namespace {

struct RestPlace {
  Vec2 position{0};
  float angle = 0;
  Vec2 scale{1};
};

/// Where a picture lies on the rig at rest, in the rig's space.
RestPlace RestPose(const SkeletonData& rig, int slot, const Attachment& picture) {
  if (picture.mesh && !picture.mesh->points.empty() && picture.sprite->Size().x > 0 && picture.sprite->Size().y > 0) {
    // A mesh bends over its points: the picture is stretched over where they lie.
    Rect area{picture.mesh->points.front().position, picture.mesh->points.front().position};
    for (const WeightedMesh::Point& point : picture.mesh->points) area = area.Including(point.position);
    // With points spanning 0 to 200 and a sprite frame from -50 to 50, the scale is 2 and the
    // position 0 - (-50 * 2) = 100, which puts the frame's low edge back at 0.
    const Vec2 scale = area.Size() / picture.sprite->Size();
    return {area.min - picture.sprite->frame.min * scale, 0, scale};
  }
  const int bone = picture.bone >= 0 ? picture.bone : rig.File().slots[slot].bone;
  const Affine place = rig.RestPlacement(bone) * Affine::From(picture.offset, Vec2(picture.rotation), picture.scale);
  return {place.origin, place.Angle(), {glm::length(place.x), glm::length(place.y)}};
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Rect Drawn(const SpriteRenderer& picture, const RestPlace& pose) {
  return picture.LocalBounds().Transformed(Affine::From(pose.position, Vec2(pose.angle), pose.scale).ToMatrix());
}

}  // namespace

Node& SkinIcon::FreshHolder() {
  if (holder) holder->Destroy();
  shown.clear();
  bySlot.clear();
  byLayer.clear();
  holder = Node::Create("pictures", node());
  return *holder;
}

void SkinIcon::Show(const SkeletonData& rig, std::span<const Layer> layers, std::optional<size_t> focus) {
  Node& pictures = FreshHolder();
  std::optional<Rect> drawn, focused;
  for (const Layer& layer : layers) {
    // Added before the skin is looked up, so a skin that the rig lacks still takes up its number,
    // and TintLayer and the focus count as the caller does.
    std::vector<Ref<SpriteRenderer>>& ofLayer = byLayer.emplace_back();
    const Skin* skin = rig.FindSkin(layer.skinName);
    if (!skin) continue;
    for (const Skin::Entry& entry : skin->Entries()) {
      if (!entry.attachment || !entry.attachment->sprite) continue;
      if (!layer.onlySlots.empty() && !Contains(layer.onlySlots, std::string_view(rig.SlotName(entry.slot)))) continue;
      const RestPlace pose = RestPose(rig, entry.slot, *entry.attachment);
      Node& piece = Node::Create(entry.key, pictures);
      piece.SetLocalPosition(Vec3(pose.position, 0));
      piece.SetLocalAngles({0, 0, pose.angle});
      piece.SetLocalScale(Vec3(pose.scale, 1));
      SpriteRenderer& renderer = piece.Add<SpriteRenderer>();
      renderer.sprite = entry.attachment->sprite;
      // Depth comes from the slot, not from the order of the layers.
      renderer.sortingOrder = entry.slot;
      renderer.color = layer.tint;
      shown.emplace_back(&renderer);
      ofLayer.emplace_back(&renderer);
      bySlot[rig.SlotName(entry.slot)].emplace_back(&renderer);
      const Rect area = Drawn(renderer, pose);
      drawn = drawn ? Union(*drawn, area) : area;
      if (focus == byLayer.size() - 1) focused = focused ? Union(*focused, area) : area;
    }
  }
  // A focused layer of 100 by 50 gives an area of 220 by 110 about the same centre. If that layer
  // drew nothing, the whole drawing is fitted instead.
  if (focused) {
    drawn = Rect::FromCenter(focused->Center(), focused->Size() * kFocusRoom);
  }
  if (drawn) Fit(*drawn);
}

// Null leaves the icon empty. The picture joins neither bySlot nor byLayer, so Tint and TintLayer
// pass it by.
void SkinIcon::ShowPicture(SpritePtr picture) {
  Node& pictures = FreshHolder();
  if (!picture) return;
  SpriteRenderer& renderer = Node::Create("picture", pictures).Add<SpriteRenderer>();
  renderer.sprite = std::move(picture);
  shown.emplace_back(&renderer);
  Fit(Drawn(renderer, {}));
}

void SkinIcon::Tint(std::span<const std::string_view> slotNames, Color color) {
  for (const std::string_view slot : slotNames) {
    const auto found = bySlot.find(std::string(slot));
    if (found == bySlot.end()) continue;
    for (const Ref<SpriteRenderer>& renderer : found->second) {
      // This replaces the tint that the layer was shown with.
      if (renderer) renderer->color = color;
    }
  }
}

void SkinIcon::TintLayer(size_t layer, Color color) {
  if (layer >= byLayer.size()) return;
  for (const Ref<SpriteRenderer>& renderer : byLayer[layer]) {
    if (renderer) renderer->color = color;
  }
}

void SkinIcon::Fit(const Rect& drawn) {
  // The floor of one pixel keeps the scale positive when the margins use up the rectangle.
  const Vec2 room = glm::max(rect().Size() - 2 * margin, Vec2(1));
  const Vec2 size = drawn.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // The tighter direction decides: room of 100 by 100 and a drawing of 200 by 50 give min(0.5, 2)
  // = 0.5.
  const float scale = std::min(room.x / size.x, room.y / size.y);
  // The holder scales about its own origin, which carries the drawing's centre to Center() *
  // scale, so that much is taken off.
  const Vec2 centre = rect().Area().Center() - drawn.Center() * scale;
  holder->SetLocalPosition(Vec3(centre, 0));
  holder->SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace tt
