#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton_file.h"
#include "engine/skeleton/skin.h"

namespace tt {

/// What all skeletons of one kind share: bones, slots, skins and animations. See docs/skeletons.md.
/// A Find gives null, or -1, for an unknown name; a Get logs an error that names it.
class SkeletonData : public Asset {
 public:
  /// The path may end in ".skel".
  static std::shared_ptr<SkeletonData> Load(const std::string& path);
  /// `sprites` are those of the file's pictures, in order.
  SkeletonData(SkeletonFile file, std::span<const SpritePtr> sprites);
  SkeletonData(const SkeletonData&) = delete;

  const Animation* FindAnimation(std::string_view name) const;
  std::span<const Animation> Animations() const { return file.animations; }

  const Skin* FindSkin(std::string_view name) const;
  /// An empty skin stands in for a missing one.
  const Skin& GetSkin(std::string_view name) const;
  const Skin& DefaultSkin() const { return skins.front(); }
  std::span<const Skin> Skins() const { return skins; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const std::string& SlotName(int slot) const { return file.bones[file.slots[slot].bone].name; }
  /// Whether `bone` is `ancestor` or hangs from it.
  bool IsBelow(int bone, int ancestor) const;
  /// Where the bone stands in the skeleton's space, at rest.
  const Affine& RestPlacement(int bone) const { return rest[bone]; }
  const Affine& InverseRestPlacement(int bone) const { return inverseRest[bone]; }

  /// Seconds in which one animation blends into the next, unless its entry says otherwise.
  float DefaultMix() const { return file.mix; }
  const SkeletonFile& File() const { return file; }
  void ReportMissing(std::string_view kind, std::string_view name) const;

 private:
  using Index = std::unordered_map<std::string_view, int>;

  void MakeSkins(std::span<const SpritePtr> sprites);

  SkeletonFile file;
  std::vector<Skin> skins;
  std::vector<Affine> rest, inverseRest;
  Index boneIndex, slotIndex, skinIndex, animationIndex;
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace tt
