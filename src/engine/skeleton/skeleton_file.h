#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/affine.h"
#include "engine/skeleton/animation.h"

namespace tt {

inline constexpr std::string_view kSkeletonExtension = ".skel";
/// Beside each baked skeleton: its export text, the positions of its bones, slots and pictures as JSON.
inline constexpr std::string_view kSkeletonExportExtension = ".export.json";
inline constexpr std::string_view kDefaultSkinName = "default";

/// A picture cut into triangles that bend with several bones.
struct WeightedMesh {
  static constexpr size_t kBonesPerVertex = 3;
  struct Point {
    Vec2 position;                               ///< in the skeleton's space, at rest
    Vec2 uv;                                     ///< across the picture, from its top left
    std::array<float, kBonesPerVertex> weights;  ///< heaviest first; they add up to 1
    std::array<uint32_t, kBonesPerVertex> bones;
  };

  void Transfer(auto& io) { io(points, triangles); }

  std::vector<Point> points;
  std::vector<uint16_t> triangles;
};

/// A baked skeleton. Bones, slots and attachments refer to one another by their index in these lists.
struct SkeletonFile {
  struct BoneRow {
    std::string name;
    int parent = -1;  ///< always earlier in the list
    Vec2 position{0};
    float angle = 0;

    void Transfer(auto& io) { io(name, parent, position, angle); }
  };

  /// A slot has the name of its bone. The list is in drawing order.
  struct SlotRow {
    int bone = 0;
    bool hidden = false;

    void Transfer(auto& io) { io(bone, hidden); }
  };

  struct ConstraintRow {
    std::string name;
    int bone = 0, follows = 0;
    float rotate = 0, move = 0;

    void Transfer(auto& io) { io(name, bone, follows, rotate, move); }
  };

  struct PictureRow {
    std::string sprite;  ///< its load path
    int bone = 0;
    Vec2 center{0};  ///< of what is drawn, in the bone's space
    float rotation = 0, scale = 1;
    WeightedMesh mesh;  ///< empty for a rigid picture

    void Transfer(auto& io) { io(sprite, bone, center, rotation, scale, mesh); }
  };

  struct SkinRow {
    struct Entry {
      int slot = 0;
      std::string key;
      int picture = 0;

      void Transfer(auto& io) { io(slot, key, picture); }
    };

    std::string name;
    std::vector<Entry> entries;
    std::vector<int> hiddenSlots;

    void Transfer(auto& io) { io(name, entries, hiddenSlots); }
  };

  void Transfer(auto& io) { io(bones, slots, constraints, pictures, skins, keys, animations, firstSkin, mix, reach); }

  std::vector<BoneRow> bones;
  std::vector<SlotRow> slots;
  std::vector<ConstraintRow> constraints;
  std::vector<PictureRow> pictures;
  std::vector<SkinRow> skins;     ///< the default skin is the first
  std::vector<std::string> keys;  ///< of the attachments that animations show
  std::vector<Animation> animations;
  std::string firstSkin;
  float mix = 0;
  /// Holds every skin in every frame of every animation.
  Rect reach;
};

std::string EncodeSkeleton(const SkeletonFile& file);
/// Empty when the bytes are not a whole skeleton file.
std::optional<SkeletonFile> DecodeSkeleton(std::string_view bytes);

/// Where a bone stands in its parent, given its own values and what the animations add.
Affine PlaceBone(Vec2 position, float angle, Vec2 scale, const Pose& pose);

}  // namespace tt
