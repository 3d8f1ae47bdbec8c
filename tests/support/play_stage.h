#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"
#include "support/support.h"

namespace tt {

/// A bare place from x = -20 to 20 with its ground line at y = -3, a camera, and fingers that aim at world points.
class PlayStage : public testing::Test {
 protected:
  static constexpr float kGroundY = -3;
  static constexpr int kTeddyId = 4101;

  PlayStage();

  /// A one-unit square with its origin at its foot, set up as the spawner would.
  template <class T = Toys>
  T& AddGoods(Vec2 position) {
    T& goods = AddBox("goods", position, Vec2(1), {0, 0.5f}).template Add<T>();
    goods.node().template Add<SortingGroup>();
    goods.InitAll();
    goods.InitCycle();
    goods.Init_DoneData();
    StepFrames(1);
    return goods;
  }
  template <class T = Vessel>
  T& AddVessel(Vec2 center, Vec2 size, _MyTitleEnum kind = _MyTitleEnum::rock) {
    T& vessel = AddBox("vessel", center, size).template Add<T>();
    vessel.Mytitle = kind;
    vessel.InitAll();
    return vessel;
  }
  Node& AddBox(std::string name, Vec2 position, Vec2 size, Vec2 offset = Vec2(0));
  Goods& SpawnTeddy(Vec2 position);

  // Each takes one frame.
  static void Press(Vec2 worldPoint, int finger = 0);
  static void MoveTo(Vec2 worldPoint, int finger = 0);
  static void Release(int finger = 0);

  Ref<Node> place;
};

}  // namespace tt
