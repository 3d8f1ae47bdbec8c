#pragma once

#include <map>
#include <optional>
#include <set>

#include "bake/raster.h"
#include "bake/skeleton/source.h"
#include "engine/skeleton/skeleton_file.h"

namespace tt {

/// The bones and slots of a skeleton, read from its drawing.
class Rig {
 public:
  /// Fills in the file's bones, slots and constraints.
  Rig(Bake& bake, const SkeletonSource& source, SkeletonFile& file);

  std::optional<int> FindBone(std::string_view name) const;
  /// An unknown name is a mistake at `where`.
  int BoneNamed(std::string_view name, const SourceLine& where) const;
  int SlotNamed(std::string_view name, const SourceLine& where) const;
  /// -1 for a bone that has none.
  int SlotOf(int bone) const { return parts[bone].slot; }
  bool IsBelow(int bone, int ancestor) const;
  /// The bones whose slots are meant when this one is shown, faded or reordered: itself and the groups drawn inside it
  /// or, for the root and for a bone without a slot, all that hang from it.
  std::vector<int> SlotsCoveredBy(int bone) const;

  /// Skeleton units to a pixel of the drawing.
  float UnitsPerPixel() const { return unitsPerPixel; }
  Vec2 ToSkeleton(Vec2 drawingPoint) const { return (drawingPoint - origin) * Vec2(1, -1) * unitsPerPixel; }
  const Affine& RestPlacement(int bone) const { return parts[bone].rest; }

  /// The groups of the drawing that are attachments, and those that are skins.
  const std::vector<const SvgElement*>& PictureGroups() const { return pictureGroups; }
  const std::vector<const SvgElement*>& SkinGroups() const { return skinGroups; }

 private:
  struct Part {
    std::string name;
    std::string parent;
    std::string outerGroup;
    SourceLine where;
    const SvgElement* group = nullptr;
    const SvgElement* marker = nullptr;
    bool hasShapes = false;
    int slot = -1;
    Affine rest;
  };

  Part& PartNamed(const std::string& name, const std::string& parent, const SourceLine& where);
  void ReadInside(const SvgElement& element, const std::string& owner, const SvgElement& ownerGroup);
  void ReadGroup(const SvgElement& group, const std::string& outer);
  void ReadMarker(const SvgElement& marker, const std::string& owner);
  void AddSlot(Part& part);
  void ReadParents(const Value& tree, const std::string& parent, std::set<std::string>& seen);
  void PutParentsFirst();
  Vec2 JointOf(const Part& part) const;
  void WriteBones();
  void WriteSlots(const Value& hidden);
  void WriteConstraints(const Value& constraints);

  Bake& bake;
  SkeletonFile& file;
  std::vector<Part> parts;
  std::map<std::string, int, std::less<>> indices;
  int slotCount = 0;
  Vec2 origin;
  float unitsPerPixel;
  std::vector<const SvgElement*> pictureGroups, skinGroups;
};

inline constexpr std::string_view kRootBone = "root";
inline constexpr std::string_view kSkinPrefix = "skin:";

/// What a group of a drawing is a picture for: "eye:shut" gives ("eye", "shut"), and "eye" gives ("eye", "eye").
std::pair<std::string, std::string> SlotAndKeyOf(const SvgElement& group);

/// Fills in the file's pictures and skins, and bakes the sprites that they need.
/// Gives, for each picture, the rectangle that it covers in the skeleton's space.
std::vector<Rect> BakeSkins(Bake& bake, const SkeletonSource& source, const Rig& rig, SkeletonFile& file);

/// The export text of a baked skeleton: its bones, slots and the pictures of its default skin, where each stands and
/// how large it is, in pixels of the skeleton. `areas` are what `BakeSkins` gave.
std::string SkeletonExport(const std::string& name, const Rig& rig, const SkeletonFile& file,
                           const std::vector<Rect>& areas);

/// Fills in the file's animations. The skins must be there already.
void BakeAnimations(const SkeletonSource& source, const Rig& rig, SkeletonFile& file);

struct ChainLink {
  int bone;
  Vec2 joint;
};

/// A grid over `area` whose points pass from each bone of the chain to the next within `blend` of the joint between
/// them, or within half a bone if that is not given.
WeightedMesh WeighMesh(const Rect& area, const std::vector<ChainLink>& chain, std::optional<float> blend);

}  // namespace tt
