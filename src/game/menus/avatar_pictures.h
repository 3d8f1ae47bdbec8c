#pragma once

// Portraits of characters: how a sitter stands for one, and, for authors, a portrait of each character of a place.

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/pixels.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace tt {

class Goods;

/// Where a sitter's feet go before the portrait camera, which looks at the middle of its studio, and how large it is
/// drawn there.
struct PortraitPose {
  Vec3 position;
  float scale;
};

/// By its figure: "3" a child, "4" a baby, anything else (a grown-up, "1", or an elder, "2") a grown-up.
PortraitPose PortraitPoseOf(std::string_view figure);

/// Stands `sitter` in `studio` for its portrait: placed and sized by its figure, untouchable, unsaved, and held still
/// in the first moment of its resting pose, so that every portrait of a look is the same.
void PoseForPortrait(Goods& sitter, std::string_view figure, Node& studio);

/// A square picture, `pixels` wide, of what stands at `subject`, seen from straight in front by a camera that sees
/// `halfFrame` above and below it, on a clear background. Portraits and the icons of designed furniture are taken so.
Pixels Photograph(Vec3 subject, float halfFrame, int pixels);

/// Stands in the test place; `call AvatarExport CreatAllAvatar_a` writes "avatar_0.png" onwards in the data folder.
class CreateCustomAvatar : public Component {
 public:
  COMPONENT(CreateCustomAvatar, Component)
  METHODS(CreatAllAvatar_a)

  void CreatAllAvatar_a();
  /// One character after the other, in the order of the place's list; a character with no look of its own is passed
  /// over, keeping its number.
  static Task CreatAllAvatar();
};

}  // namespace tt
