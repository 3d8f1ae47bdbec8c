#pragma once

// A new layout for one fixed thing of a place, which players who saved the place under an older layout are given
// once, when the place finds its saved layout older than its file's `layoutVersion`.

#include "engine/scene/component.h"

namespace tt {

/// Waits for the place's word that its saved layout is out of date, and then imposes its own.
class ItemUpdateBase : public Component {
 public:
  COMPONENT(ItemUpdateBase, Component)
  METHODS(UpdateItemFun)

  void OnCreate() override;
  void OnDestroy() override;
  virtual void UpdateItemFun() {}
};

/// Moves the thing to `newPos`, and, for an entity, makes that the place it is saved at.
class ItemUpdatePosition : public ItemUpdateBase {
 public:
  COMPONENT(ItemUpdatePosition, ItemUpdateBase, newPos)
  void UpdateItemFun() override;

  Vec3 newPos{0};
};

/// Moves, turns and scales the thing, and gives its sorting group, or else its first sprite, a new order.
class ItemUpdatePRS : public ItemUpdateBase {
 public:
  COMPONENT(ItemUpdatePRS, ItemUpdateBase, newPos, newRotation, newScale, newSort)
  void UpdateItemFun() override;

  Vec3 newPos{0};
  /// Local angles, in degrees.
  Vec3 newRotation{0};
  Vec3 newScale{1};
  int newSort = 0;
};

}  // namespace tt
