#pragma once

// What the spa's tools reach of the paw that they work on, and the bench that plays them outside the salon.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class DragHand;
class MyCollButton;
class Node;
class OilDrop;
class Skeleton;

/// The paw under the tools: in the salon the spa's controller holds it; on the bench, the bench does. Any of it may be
/// missing, and the tools then leave that part alone.
struct SpaPaw {
  /// The controller's own object: the oil patch, the flakes and the tufts of the second scissors hang below it.
  Ref<Node> root;
  /// The front paw's object, and its skeleton; a second paw skeleton that only the oil's sheen may use.
  Ref<Node> frontPaw;
  Ref<Skeleton> frontSkeleton, secondSkeleton;
  /// The back paw, whose nails are filed.
  Ref<Node> backPaw;
  /// The dropper, whose targets the balm also rubs.
  Ref<OilDrop> oilDrop;
  /// The paw's skin, light and dark, which the comb's picture of a paw takes.
  Color skinColor, skinDarkColor;

  Color SkinColor() const { return skinColor; }
  Color SkinDarkColor() const { return skinDarkColor; }

  /// For a tool: the bench it stands on, or else the salon's spa.
  static SpaPaw Of(const Node& tool);
};

/// The developers' bench of the spa's tools: a paw, and a button for each tool. A tap on one puts away the tool that is
/// out, gives the paw back as it was, and hands the new tool to the finger as the spa would. Finished, the tool eases
/// back to its place and goes away.
class SpaBench : public Component {
 public:
  COMPONENT(SpaBench, Component, frontPaw, frontSkeleton, secondSkeleton, backPaw, oilDrop, skinColor, skinDarkColor,
            tools, buttons, current)
  METHODS(Bring)

  void Start() override;
  /// Hands the tool of that number to the finger.
  void Bring(int index);
  SpaPaw Paw();

  Ref<Node> frontPaw;
  Ref<Skeleton> frontSkeleton, secondSkeleton;
  Ref<Node> backPaw;
  Ref<OilDrop> oilDrop;
  Color skinColor, skinDarkColor;
  /// Each inactive until its button brings it; `buttons[i]` brings `tools[i]`.
  std::vector<Ref<DragHand>> tools;
  std::vector<Ref<MyCollButton>> buttons;
  /// The number of the tool that is out, or -1.
  int current = -1;

 private:
  Task HandOver(int index);
  Task PutAway(int index);
  void PutAwayCurrent();
};

}  // namespace tt
