#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/skeleton/skeleton_file.h"
#include "engine/skeleton/skin.h"

namespace tt {

class Skeleton;

/// One joint of one skeleton. What code sets here stays until it is reset, and the animations move on from there:
/// a bone scaled to 0 stays unseen whatever plays.
class Bone : public Object {
 public:
  Bone(Skeleton& skeleton, const SkeletonFile::BoneRow& row, int index);

  const std::string& Name() const { return row.name; }
  int Index() const { return index; }

  // In its parent's space, without the animations.
  Vec2 Position() const { return position; }
  float Angle() const { return angle; }
  Vec2 Scale() const { return scale; }
  void SetPosition(Vec2 value);
  void SetAngle(float degrees);
  void SetScale(Vec2 value);
  /// Holds the joint at a point of its parent's space, whatever the animations say; nothing lets it go again.
  void Pin(std::optional<Vec2> point);
  void PinToWorld(Vec2 worldPoint);
  void Reset();

  // As it is posed now.
  /// In the skeleton's space.
  const Affine& Placement();
  Affine WorldPlacement();
  Vec2 WorldPosition() { return WorldPlacement().origin; }
  Vec2 WorldToLocal(Vec2 worldPoint) { return WorldPlacement().Inverse() * worldPoint; }
  /// Its own scale, animations included and parents left out.
  Vec2 PosedScale();

 private:
  friend class Skeleton;
  friend class Slot;

  const Pose& Posed();
  /// Whether code has made it reach where the baked bounds may not.
  bool Strays() const;
  void Changed();

  Skeleton& skeleton;
  const SkeletonFile::BoneRow& row;
  int index;
  int constraint = -1;
  Vec2 position;
  float angle;
  Vec2 scale{1};
  std::optional<Vec2> pin;

  Pose pose;
  Affine placement;
  uint64_t poseVersion = 0, placementVersion = 0;
};

/// Where a skeleton shows one picture. What code sets here stays until it is reset, except while an animation keys
/// another attachment. The colours all multiply.
class Slot : public Object {
 public:
  Slot(Skeleton& skeleton, Bone& bone, int index, bool hidden)
      : skeleton(skeleton), bone(bone), index(index), hidden(hidden) {}

  const std::string& Name() const { return bone.Name(); }
  int Index() const { return index; }
  Bone& GetBone() const { return bone; }

  /// What it shows now; null for nothing.
  const AttachmentPtr& Shown();
  /// Shows this in place of the skin's; null empties the slot.
  void SetAttachment(AttachmentPtr attachment);
  /// Shows the attachment of that key, from the worn skin or else the default one. A missing one is logged.
  void Show(std::string_view key);

  /// Dyes pale art, from the picture's top to its bottom. The alphas are ignored.
  void SetTint(Color top, Color bottom);
  void SetTint(Color both) { SetTint(both, both); }
  void ClearTint() { SetTint(Color::White()); }
  Color TintTop() const { return tintTop; }
  Color TintBottom() const { return tintBottom; }

  /// White, untinted, and showing the skin's attachment.
  void Reset();

  /// An alpha of 0 hides it.
  Color color;

 private:
  friend class Skeleton;
  friend class SkeletonPart;

  Color PosedColor();
  AttachmentPtr FromSkins(std::string_view key) const;

  Skeleton& skeleton;
  Bone& bone;
  int index;
  bool hidden;
  Color tintTop, tintBottom;
  std::optional<AttachmentPtr> chosen;
  /// What draws it, if not the skeleton itself.
  AnyRef part;

  // The latest look-up in the skins.
  AttachmentPtr found;
  int foundShow = -1;
  uint64_t foundSkinVersion = 0;
};

}  // namespace tt
