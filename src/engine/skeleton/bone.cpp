/*
 * Works out bones and slots on demand. Bone setters store a value and touch the tracks; a later
 * read compares version numbers to see whether its cached pose or placement still holds.
 * Placements build on the parent's placement, and a slot picks its attachment from its bone's
 * pose, the code's choice and the skins.
 */
#include "engine/skeleton/bone.h"

#include "engine/skeleton/skeleton.h"

namespace tt {

Bone::Bone(Skeleton& skeleton, const SkeletonFile::BoneRow& row, int index)
    : skeleton(skeleton), row(row), index(index), position(row.position), angle(row.angle) {}

void Bone::SetPosition(Vec2 value) {
  position = value;
  Changed();
}

void Bone::SetAngle(float degrees) {
  angle = degrees;
  Changed();
}

void Bone::SetScale(Vec2 value) {
  scale = value;
  Changed();
}

void Bone::Pin(std::optional<Vec2> point) {
  pin = point;
  Changed();
}

void Bone::PinToWorld(Vec2 worldPoint) {
  const Affine parent = row.parent < 0 ? skeleton.ToWorld() : skeleton.bones[row.parent].WorldPlacement();
  // Converted once, into the parent's space: if the parent moves afterwards, the pinned joint
  // moves with it.
  Pin(parent.Inverse() * worldPoint);
}

void Bone::Reset() {
  position = row.position;
  angle = row.angle;
  scale = Vec2(1);
  // Comes last because Pin also calls Changed, which covers the three direct assignments above.
  Pin(std::nullopt);
}

bool Bone::Strays() const {
  return pin || position != row.position || angle != row.angle || std::min(scale.x, scale.y) < 0 ||
         std::max(scale.x, scale.y) > 1;
}

void Bone::Changed() {
  skeleton.tracks.Touch();
  skeleton.straying.reset();
}

const Pose& Bone::Posed() {
  const Tracks& tracks = skeleton.tracks;
  if (std::exchange(poseVersion, tracks.Version()) == tracks.Version()) return pose;
  pose = tracks.Sample(index);
  if (constraint >= 0) {
    const SkeletonFile::ConstraintRow& rule = skeleton.constraints[constraint];
    // Sampled from the tracks instead of through the other bone's Posed, so constraints do not
    // chain. With a followed Rotate of 30 and a share of 0.5, this bone turns 15 further.
    const Pose followed = tracks.Sample(rule.follows);
    pose[Channel::Rotate] += followed[Channel::Rotate] * rule.rotate;
    for (const Channel axis : {Channel::X, Channel::Y}) pose[axis] += followed[axis] * rule.move;
  }
  return pose;
}

const Affine& Bone::Placement() {
  const uint64_t version = skeleton.tracks.Version();
  if (std::exchange(placementVersion, version) == version) return placement;
  placement = PlaceBone(position, angle, scale, Posed());
  // Replaces just the origin, and before the parent is applied, since the pin is in the parent's
  // space; the axes still turn and scale with the animation.
  if (pin) placement.origin = *pin;
  if (row.parent >= 0) placement = skeleton.bones[row.parent].Placement() * placement;
  return placement;
}

Affine Bone::WorldPlacement() { return skeleton.ToWorld() * Placement(); }

Vec2 Bone::PosedScale() { return scale * Vec2(Posed()[Channel::ScaleX], Posed()[Channel::ScaleY]); }

const AttachmentPtr& Slot::Shown() {
  static const AttachmentPtr nothing;
  const auto show = static_cast<int>(bone.Posed()[Channel::Show]);
  if (show == kShowNothing) return nothing;
  // The order of these tests sets the priority: kShowNothing beats the code's choice, which beats
  // the hidden flag and the skins but yields to a keyed attachment. A show of 5 reads keys[2].
  if (show < kShowFirstKey && chosen) return *chosen;
  if (show == kShowRest && hidden) return nothing;
  if (show != foundShow || foundSkinVersion != skeleton.worn.Version()) {
    foundShow = show;
    foundSkinVersion = skeleton.worn.Version();
    const std::string& key = show < kShowFirstKey ? Name() : skeleton.Data().File().keys[show - kShowFirstKey];
    found = skeleton.worn.Hides(index) ? nullptr : FromSkins(key);
  }
  return found;
}

AttachmentPtr Slot::FromSkins(std::string_view key) const {
  AttachmentPtr worn = skeleton.worn.Find(index, key);
  return worn ? worn : skeleton.Data().DefaultSkin().Find(index, key);
}

void Slot::SetAttachment(AttachmentPtr attachment) {
  if (attachment) skeleton.MakeRoomFor(*attachment);
  chosen = std::move(attachment);
}

void Slot::Show(std::string_view key) {
  chosen = FromSkins(key);
  // A key that is not found leaves chosen holding null, so the slot goes empty instead of falling
  // back to the skin. The dummy slot has index -1 and is not logged.
  if (!*chosen && index >= 0) skeleton.Data().ReportMissing("attachment", fmt::format("{}:{}", Name(), key));
}

void Slot::SetTint(Color top, Color bottom) {
  tintTop = top.WithAlpha(1);
  tintBottom = bottom.WithAlpha(1);
}

void Slot::Reset() {
  color = Color::White();
  ClearTint();
  chosen.reset();
}

Color Slot::PosedColor() {
  const Pose& pose = bone.Posed();
  return color * Color{pose[Channel::Red], pose[Channel::Green], pose[Channel::Blue], pose[Channel::Alpha]};
}

}  // namespace tt
