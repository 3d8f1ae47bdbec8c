#pragma once

// The shark figure of the games room, which shoots stars at the fish strip. See docs/monster_restaurant_games.md.

#include <string>

#include "engine/tasks/task.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/touch_item.h"

namespace tt {

class Goods;
class Qob_CollectAreaGroup;
class Skeleton;
class Vessel;

/// Pressed, it shows a crosshair that follows the finger within its rectangle; let go, it fires a star there, and a
/// fish under the star is caught while the others taunt and flee. Food dropped in its mouth is eaten.
class Qob_ShaYuTool : public TouchItem {
 public:
  COMPONENT(Qob_ShaYuTool, TouchItem, moren, dian, theSpine, zhunxing, startPos, minX, maxX, minY, maxY, theTool,
            EffectCreatePos, EffectParent, mouthVessel, starId)

  void Start() override;
  void OnDisable() override;
  void OnTouchDragMoving() override {}
  void OnTouchDrag() override;

  /// Where the crosshair may go, in its parent's space: it is held inside, however far the finger goes.
  Vec3 Clamp(Vec3 local) const;

  std::string moren = "moren", dian = "dian";
  Ref<Skeleton> theSpine;
  Ref<Node> zhunxing;
  Vec3 startPos{-5, 7, 0};
  float minX = -9, maxX = -1.45f, minY = 3.3f, maxY = 13;
  Ref<Qob_CollectAreaGroup> theTool;
  Ref<Node> EffectCreatePos, EffectParent;
  Ref<Vessel> mouthVessel;
  int starId = 15605;

 private:
  void Press();
  void Release();
  void Fire();
  Task Fly(Ref<Node> star, Vec3 target);
  void Land(Vec3 target);
  void Eat(Goods& food);

  Vec3 touchStart{0};
  /// A press since the last release took the crosshair.
  bool isAiming = false;
};

/// The star that the shark fires.
class Qob_StarItem : public BasicEntity {
 public:
  COMPONENT(Qob_StarItem, BasicEntity)
};

}  // namespace tt
