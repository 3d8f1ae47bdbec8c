/*
 * Holds the bones and slots of one animated figure, moves its tracks on, and turns what the slots
 * show into triangles. SetData builds everything from the data's file; Update then advances time
 * alone, and bones are worked out when drawing, sorting or bounds ask for them. DrawSlots and
 * PosedBounds share Tessellate, one adding the triangles to a draw list, the other measuring them.
 * A SkeletonPart claims slots by writing itself into them, and DrawSlots skips those whose owner
 * is not the one asking.
 */
#include "engine/skeleton/skeleton.h"

#include <numeric>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(Skeleton);
DEFINE_TYPE(SkeletonPart);

namespace {

/// Animations that play on several tracks at once can reach a little further than any does alone.
constexpr float kReachSlack = 0.15f;

constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// Where a point of a sprite's own space lies on a tile's texture.
Vec2 UvAt(const Sprite::Tile& tile, Vec2 point) {
  const Vec2 across = (point - tile.area.min) / tile.area.Size();
  // Points count upwards and v downwards, so a point on the area's top edge has across.y = 1 and
  // gets uv.min.y.
  return tile.uv.min + tile.uv.Size() * Vec2(across.x, 1 - across.y);
}

}  // namespace

struct Skeleton::Dummies {
  explicit Dummies(Skeleton& skeleton) : bone(skeleton, row, 0), slot(skeleton, bone, -1, true) {}

  SkeletonFile::BoneRow row;
  Bone bone;
  Slot slot;
};

const SkeletonData& Skeleton::Data() const {
  if (!data) throw Error("{} has no data", Describe());
  return *data;
}

void Skeleton::OnLoaded() {
  if (!data) return;
  // Names set on the component are checked up front and throw, whereas a wrong name given to Play
  // later is just logged.
  if (!skin.empty() && !HasSkin(skin)) throw Error("the skeleton \"{}\" has no skin \"{}\"", data->path, skin);
  if (!animation.empty() && !HasAnimation(animation)) {
    throw Error("the skeleton \"{}\" has no animation \"{}\"", data->path, animation);
  }
  SetData(data);
  // Has to follow SetData, which puts on the file's first skin.
  if (!skin.empty()) SetSkin(skin);
  if (!animation.empty()) Play(animation, loop);
}

void Skeleton::SetData(SkeletonDataPtr newData) {
  // The tracks are given the outgoing data, so this precedes its replacement. Slots refer to bones
  // and bones to rows of the old file, hence the order of clearing.
  tracks.Abandon(data);
  slots.clear();
  bones.clear();
  drawOrder.clear();
  extraReach = 0;
  data = std::move(newData);
  if (!data) return;

  const SkeletonFile& file = data->File();
  for (const SkeletonFile::BoneRow& row : file.bones) bones.emplace_back(*this, row, bones.size());
  for (const SkeletonFile::SlotRow& row : file.slots)
    slots.emplace_back(*this, bones[row.bone], slots.size(), row.hidden);
  // The index is into this skeleton's own copy of the constraints, which ResetPose fills below in
  // the same order.
  for (int i = 0; i < std::ssize(file.constraints); ++i) bones[file.constraints[i].bone].constraint = i;
  drawOrder.resize(slots.size());
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
  ResetPose();
  SetSkin(file.firstSkin.empty() ? Skin() : data->GetSkin(file.firstSkin));
}

const Animation* Skeleton::AnimationNamed(std::string_view name) const {
  const Animation* found = Data().FindAnimation(name);
  // The null that follows is what PlayRest passes too, so a missing animation plays as the rest
  // pose.
  if (!found) data->ReportMissing("animation", name);
  return found;
}

TrackEntry& Skeleton::Play(std::string_view name, bool looping, int track) {
  return tracks.Play(track, AnimationNamed(name), name, looping, Data().DefaultMix());
}

TrackEntry& Skeleton::Queue(std::string_view name, bool looping, int track, float delay) {
  return tracks.Queue(track, AnimationNamed(name), name, looping, Data().DefaultMix(), delay);
}

TrackEntry& Skeleton::PlayRest(int track, float mix) { return tracks.Play(track, nullptr, {}, false, mix); }

void Skeleton::ClearTrack(int track) { tracks.Clear(track); }

void Skeleton::ClearTracks() {
  for (int track = 0; track < tracks.Count(); ++track) tracks.Clear(track);
}

std::string_view Skeleton::CurrentName(int track) const {
  const TrackEntry* entry = tracks.Current(track);
  return entry ? entry->Name() : std::string_view();
}

float Skeleton::DurationOf(std::string_view name) const {
  const Animation* found = AnimationNamed(name);
  return found ? found->duration : 0;
}

// timeScale applies here alone; seconds given to Advance by hand are not scaled.
void Skeleton::Update() { tracks.Advance(Time::Delta() * timeScale); }

Skeleton::Dummies& Skeleton::GetDummies() {
  if (!dummies) dummies = std::make_shared<Dummies>(*this);
  return *dummies;
}

Ref<Bone> Skeleton::FindBone(std::string_view name) {
  const int index = Data().FindBone(name);
  return index < 0 ? nullptr : &bones[index];
}

Bone& Skeleton::GetBone(std::string_view name) {
  if (const Ref<Bone> bone = FindBone(name)) return *bone;
  data->ReportMissing("bone", name);
  return GetDummies().bone;
}

Ref<Slot> Skeleton::FindSlot(std::string_view name) {
  const int index = Data().FindSlot(name);
  return index < 0 ? nullptr : &slots[index];
}

Slot& Skeleton::GetSlot(std::string_view name) {
  if (const Ref<Slot> slot = FindSlot(name)) return *slot;
  data->ReportMissing("slot", name);
  return GetDummies().slot;
}

void Skeleton::SetConstraint(std::string_view name, float rotateShare, float moveShare) {
  // Changes this skeleton's copy, which lasts until ResetPose takes the file's values again. Touch
  // is needed because bones keep poses worked out with the old shares.
  const auto found = std::ranges::find(constraints, name, &SkeletonFile::ConstraintRow::name);
  if (found == constraints.end()) return Data().ReportMissing("constraint", name);
  found->rotate = rotateShare;
  found->move = moveShare;
  tracks.Touch();
}

void Skeleton::ResetSlots() {
  for (Slot& slot : slots) slot.Reset();
}

void Skeleton::ResetPose() {
  ResetSlots();
  constraints = Data().File().constraints;
  for (Bone& bone : bones) bone.Reset();
}

Affine Skeleton::ToWorld() const {
  const Affine world = Affine::From(node().WorldMatrix());
  // Just the axes are scaled by unit; the origin comes from the node and is already in world
  // units.
  return {world.x * unit, world.y * unit, world.origin};
}

void Skeleton::MakeRoomFor(const Attachment& attachment) {
  if (!attachment.sprite || attachment.mesh) return;
  const Rect& frame = attachment.sprite->frame;
  const Vec2 farthest = glm::max(glm::abs(frame.min), glm::abs(frame.max)) * attachment.scale;
  // Lengths are used so that the room suffices at any rotation. A frame from (-30, -10) to (20,
  // 40) at scale 1 with offset (3, 4) needs 50 + 5 = 55. The reach does not shrink again until
  // SetData.
  extraReach = std::max(extraReach, glm::length(attachment.offset) + glm::length(farthest));
}

Rect Skeleton::Bounds() {
  if (!data) return {};
  if (!straying) straying = std::ranges::any_of(bones, &Bone::Strays);
  if (*straying) return PosedBounds();
  const Rect& reach = data->File().reach;
  // A reach of 200 by 100 with an extraReach of 10 gets margins of 40 at the sides and 25 above
  // and below.
  const Vec2 margin = reach.Size() * kReachSlack + extraReach;
  return Rect{reach.min - margin, reach.max + margin}.Transformed(ToWorld().ToMatrix());
}

// Calls add once per tile for a plain sprite and once for a mesh. The spans it passes hold only
// during the call, as they point into a local array or a buffer that is reused.
template <class F>
void Skeleton::Tessellate(Slot& slot, const Attachment& attachment, Color tint, const Affine& toWorld, F&& add) {
  const Sprite& sprite = *attachment.sprite;
  const Color top = tint * slot.tintTop, bottom = tint * slot.tintBottom;
  const Rgba even = Premultiplied(top);
  const auto colorAt = [&](float down) { return top == bottom ? even : Premultiplied(Lerp(top, bottom, down)); };

  if (!attachment.mesh) {
    Bone& bone = attachment.bone < 0 ? slot.bone : bones[attachment.bone];
    const Affine place =
        toWorld * bone.Placement() * Affine::From(attachment.offset, Vec2(attachment.rotation), attachment.scale);
    // A placement flattened to a line or a point has no area to fill.
    if (place.Determinant() == 0) return;
    for (const Sprite::Tile& tile : sprite.tiles) {
      const auto corner = [&](float x, float y) {
        // The colour runs from 0 at the frame's top to 1 at its bottom: with the top at 80 and a
        // height of 100, a corner at y = 30 gets 0.5.
        return Vertex{place * Vec2(x, y), UvAt(tile, {x, y}), colorAt((sprite.frame.max.y - y) / sprite.Size().y)};
      };
      const auto& [min, max] = tile.area;
      // Top left, top right, bottom right, bottom left: the order that kQuadIndices splits into
      // two triangles.
      const std::array quad{corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y), corner(min.x, min.y)};
      add(tile.texture.get(), quad, kQuadIndices);
    }
    return;
  }

  if (sprite.tiles.empty()) return;
  const Sprite::Tile& tile = sprite.tiles.front();
  static std::vector<Vertex> vertices;
  vertices.clear();
  // Neighbouring points nearly always share their bones, so the latest for each rank of weight is kept.
  std::array<std::pair<int64_t, Affine>, WeightedMesh::kBonesPerVertex> carriers;
  // No bone has index -1, so the first point works out its carriers afresh.
  carriers.fill({-1, {}});
  for (const WeightedMesh::Point& point : attachment.mesh->points) {
    Vec2 position(0);
    // The first weight of 0 ends the list, so used weights must come first.
    for (size_t rank = 0; rank < carriers.size() && point.weights[rank] > 0; ++rank) {
      const int bone = static_cast<int>(point.bones[rank]);
      auto& [known, carry] = carriers[rank];
      if (std::exchange(known, bone) != bone)
        carry = toWorld * bones[bone].Placement() * data->InverseRestPlacement(bone);
      // Weights of 0.75 and 0.25 on carried x values of 10 and 20 give 12.5.
      position += carry * point.position * point.weights[rank];
    }
    const Vec2 uv = tile.uv.min + tile.uv.Size() * point.uv;
    vertices.push_back({position, uv, colorAt(point.uv.y)});
  }
  add(tile.texture.get(), vertices, attachment.mesh->triangles);
}

Rect Skeleton::PosedBounds() {
  const Affine toWorld = ToWorld();
  std::optional<Rect> bounds;
  for (Slot& slot : slots) {
    const AttachmentPtr& shown = slot.Shown();
    if (!shown || !shown->sprite || slot.PosedColor().a <= 0) continue;
    // The tint does not matter here, as only positions are read.
    Tessellate(slot, *shown, color, toWorld, [&](const Texture*, std::span<const Vertex> vertices, const auto&) {
      for (const Vertex& vertex : vertices) Include(bounds, vertex.position);
    });
  }
  // With nothing showing, the result is an empty rectangle at the skeleton's origin.
  return bounds.value_or(Rect{toWorld.origin, toWorld.origin});
}

void Skeleton::SortSlots() {
  const bool reorders = tracks.Reorders();
  // Sorts once more after reordering has stopped, to bring the slots back to index order.
  if (!std::exchange(reordered, reorders) && !reorders) return;
  std::ranges::sort(drawOrder, {}, [this](int slot) {
    // Slot 2 moved by 3 ties with an unmoved slot 5 at 5; the index breaks the tie, and slot 2 is
    // drawn first.
    return std::pair(static_cast<float>(slot) + slots[slot].bone.Posed()[Channel::Order], slot);
  });
}

void Skeleton::DrawSlots(DrawList& list, AnyRef part) {
  if (color.a <= 0) return;
  SortSlots();
  const Affine toWorld = ToWorld();
  for (const int index : drawOrder) {
    Slot& slot = slots[index];
    // Tested before Shown, which would have the bone's pose sampled for a slot that is not drawn
    // here.
    if (slot.part != part || slot.color.a <= 0) continue;
    const AttachmentPtr& shown = slot.Shown();
    if (!shown || !shown->sprite) continue;
    const Color tint = color * slot.PosedColor();
    if (tint.a <= 0) continue;
    const Material* own = shown->material ? shown->material.get() : material.get();
    Tessellate(slot, *shown, tint, toWorld,
               [&](const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
                 list.Add(texture, vertices, indices, own);
               });
  }
}

void SkeletonPart::OnEnable() {
  if (!skeleton) skeleton = node().GetAbove<Skeleton>();
  if (bones.empty()) bones.push_back(node().Name());
  for (const std::string& name : bones) {
    const Ref<Bone> top = skeleton->FindBone(name);
    if (!top) skeleton->Data().ReportMissing("bone", name);
    for (Slot& slot : skeleton->slots) {
      // Overwrites an earlier claim, so where parts overlap the one enabled last draws the slot.
      if (top && skeleton->Data().IsBelow(slot.GetBone().Index(), top->Index())) slot.part = this;
    }
  }
}

void SkeletonPart::OnDisable() {
  if (!skeleton) return;
  for (Slot& slot : skeleton->slots) {
    // Gives back just the slots still marked as its own; another part may have claimed some since.
    if (slot.part == AnyRef(this)) slot.part = {};
  }
}

void SkeletonPart::Draw(DrawList& list) {
  if (skeleton && skeleton->IsActive()) skeleton->DrawSlots(list, this);
}

}  // namespace tt
