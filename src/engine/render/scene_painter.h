#pragma once

#include <vector>

#include "engine/render/draw_order.h"

namespace tt {

class Light;
class SpriteMask;

/// Puts what one camera sees into a draw list, in order. It reads the tree afresh each time, so there is no list of
/// renderers to keep true, and what it holds between calls is only room to work in.
class ScenePainter {
 public:
  ScenePainter();
  /// The list has been begun with the camera's view.
  void Paint(DrawList& drawList, int cameraLayers);
  /// For this frame: a part of the renderer's own plane that it draws wholly opaque, such as a panel's body at rest.
  /// What a camera would draw there before it is left out, since it could not be seen. Given anew each frame, by
  /// whoever knows it; an empty area, or none given, leaves nothing out. Honoured while the renderer is upright.
  static void Cover(const Renderer& renderer, const Rect& localArea);

 private:
  /// A renderer, or a sorting group, waiting for its turn among the members of a group.
  struct Turn {
    int group;
    SortKey key;
    int treePlace;
    Renderer* renderer;  ///< Null for a group, which is then `opens`.
    int opens;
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

  void Gather(const Node& node, int group);
  void Gather(Component& component, int group);
  void Sort();
  void Paint(const Turn& turn);
  bool PrepareMasks(const Turn& turn);
  bool IsWithin(int group, int outer) const;
  Color GlobalLight() const;
  void AddLocalLights(Color globalLight);

  DrawList* list = nullptr;
  int layerMask = 0;
  std::vector<Turn> turns;
  std::vector<Group> groups;
  std::vector<Mask> masks;
  std::vector<const Light*> lights;
  /// The innermost group whose masks are in the stencil.
  int maskedGroup = -1;
  /// The renderer whose cover leaves out what is drawn before it.
  const Renderer* cover = nullptr;
  Material lightMaterial;
};

}  // namespace tt
