#pragma once

#include <vector>

#include "engine/render/draw_order.h"

namespace tt {

class Light;
class SpriteMask;

/// Puts what one camera sees into a draw list, in order. It remembers, in the tree's order, where the renderers, masks,
/// lights and sorting groups stand, for as long as the tree keeps its shape (`Node::TreeVersion`), so that a frame
/// goes down that list rather than over every node and component. Everything else, being active, the layer, the
/// bounds, the order and what is drawn, it reads afresh each time.
class ScenePainter {
 public:
  ScenePainter();
  /// The list has been begun with the camera's view. Stops part way, saying so, once what it holds covers
  /// `handOverArea` (as DrawList::CoveredArea counts it), for GL's threads to fill while the rest is painted: the list
  /// is then drawn and begun again, and PaintRest goes on where it stopped.
  bool Paint(DrawList& drawList, int cameraLayers, float handOverArea);
  /// Into the list begun again, on the same target, whose stencil has been cleared since.
  void PaintRest(DrawList& drawList);
  /// For this frame: a part of the renderer's own plane that it draws wholly opaque, such as a panel's body at rest.
  /// What a camera would draw there before it is left out, since it could not be seen. Given anew each frame, by
  /// whoever knows it; an empty area, or none given, leaves nothing out. Honoured while the renderer is upright. Of
  /// these and of what the renderers in view draw opaque of themselves (Renderer::OpaqueArea), the largest
  /// DrawList::kMostCovers in view are kept; up to kMostGiven may be given a frame, in view or not.
  static void Cover(const Renderer& renderer, const Rect& localArea);
  /// As many as a town's still buildings give, all along its street.
  static constexpr size_t kMostGiven = 64;

 private:
  /// A renderer, or a sorting group, waiting for its turn among the members of a group.
  struct Turn {
    int group;
    SortKey key;
    int treePlace;
    Renderer* renderer;  ///< Null for a group, which is then `opens`.
    int opens;
  };
  /// What the walk over the tree meets, in its order. A sorting group's members stand between its two entries.
  struct Met {
    enum class Kind : uint8_t { Group, GroupEnd, Renderer, Mask, Light };
    Kind kind;
    const Node* node;      ///< Of a group.
    Component* component;  ///< Of the others; of a group, the node's first sorting group.
  };
  /// Group 0 is the scene itself.
  struct Group {
    int parent = 0;
    size_t firstTurn = 0;
    size_t turnCount = 0;
    bool hasMasks = false;
  };
  struct Mask {
    const SpriteMask* shape;
    int group;
  };

  void Remember(const Node& node);
  void Gather();
  void Gather(const Met& met, int group);
  int Open(const Met& met, int group);
  void Sort();
  bool PaintOn(float handOverArea);
  void Paint(const Turn& turn);
  bool PrepareMasks(const Turn& turn);
  /// Gives the list the covers of the renderers not yet met.
  void ApplyCovers();
  void NoteCover(Renderer& renderer);
  bool IsWithin(int group, int outer) const;
  Color GlobalLight() const;
  void AddLocalLights(Color globalLight);

  DrawList* list = nullptr;
  int layerMask = 0;
  std::vector<Met> met;
  uint64_t metTreeVersion = 0;
  bool remembered = false;
  std::vector<int> outerGroups;  ///< Room to work in, for Gather.
  std::vector<Turn> turns;
  std::vector<Group> groups;
  std::vector<Mask> masks;
  std::vector<const Light*> lights;
  /// The innermost group whose masks are in the stencil.
  int maskedGroup = -1;
  /// A renderer whose cover leaves out what is drawn before it, and the cover's area in the world, until it is met.
  struct MetCover {
    const Renderer* renderer;
    Rect area;
  };
  std::vector<MetCover> covers;
  Color globalLight;
  size_t nextTurn = 0;  ///< Of the outermost ones.
  Material lightMaterial;
};

}  // namespace tt
