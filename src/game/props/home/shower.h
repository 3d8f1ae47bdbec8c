#pragma once

#include <string>
#include <vector>

#include "game/touch/my_coll_button.h"
#include "game/vessels/water_vessel.h"

namespace tt {

class Humanoid;
class Skeleton;
class SpriteRenderer;

/// Puddles that spread on the floor, lie a while and dry up. Its first two children are the pictures that it copies.
class WaterStainCreator : public Component {
 public:
  COMPONENT(WaterStainCreator, Component)

  void Start() override;
  void Update() override;
  void Create(Vec3 worldPos);

 private:
  struct Item {
    enum class Step { kGrowing, kLying, kFading, kDone };
    void Tick();

    Ref<SpriteRenderer> spr;
    Step step = Step::kGrowing;
    float time = 0;
  };

  std::vector<Ref<Node>> tpls;
  /// Those on the floor, and the dry ones that wait to be used again.
  std::vector<Item> children, pool;
};

/// A tub in which a character washes for as long as it is left there.
class ShowerTub : public WaterVessel {
 public:
  COMPONENT(ShowerTub, WaterVessel, anim, waterStainCreator, wetFloor, anims)

  ShowerTub() { maxCount = 1; }
  void InitAll() override;

  /// The slosh of somebody getting in: "moren", shown only while it plays.
  Ref<Skeleton> anim;
  /// Where somebody washing leaves puddles, in the world; none are left without it.
  Ref<WaterStainCreator> waterStainCreator;
  Rect wetFloor;
  std::vector<std::string> anims{"xizao/tumo", "xizao/wanshui1", "xizao/wanshui2"};

 private:
  void OnEntered(Goods& goods);
  void OnLeft(Goods& goods);
  void StartWashing();
  Task Wash(Ref<Humanoid> bather);
  Task Spill();
  void CreateNow();

  Routine washing, spilling;
};

/// A shower head that slides along its rail, and turns to face the middle of the tub.
class ShowerSwitcher : public MyCollButton {
 public:
  COMPONENT(ShowerSwitcher, MyCollButton, moveRange, middleX)

  ShowerSwitcher() { canMove = true; }
  void InitAll() override;
  void TouchDown() override;

  /// Its lowest and highest local x.
  Vec2 moveRange{-2.49f, 2.59f};
  float middleX = 0.58f;

 private:
  void Slide();

  float offsetX = 0;
};

}  // namespace tt
