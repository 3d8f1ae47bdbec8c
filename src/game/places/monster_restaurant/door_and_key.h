#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class MyCollButton;
class RoomBase_HG2;
class Skeleton;
class YuGang;

/// Where the camera goes to show the tank once the door opens: `wanted`, kept inside the place's view. With a view
/// narrower than the place's ends allow, the left end wins.
float DoorCameraX(float wanted, std::optional<float> leftEnd, float rightEnd, float halfScreenWidth);

/// The key to the locked door.
class MonsterRestaurant2_JMDJ : public Toys {
 public:
  COMPONENT(MonsterRestaurant2_JMDJ, Toys)

  void InitAll() override;
};

/// The upper floor's locked door. The key dropped on it opens it for good, and the camera travels to the tank behind
/// it, which lets out its first algae ball. A tap on the locked door wiggles the padlock and points at the key.
class MonsterRestaurant2_JM : public Vessel {
 public:
  COMPONENT(MonsterRestaurant2_JM, Vessel, yuGang, LockItem, MaskItem, jiaban, MaskVessel, effect, LockTf)

  void InitAll() override;
  void Init_DoneData() override;
  void OnDestroy() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void OnClick();
  void OnTouchDown();
  void OnTouchUp();

  Ref<YuGang> yuGang;
  Ref<Skeleton> skeletonAnimation;
  Ref<Node> LockItem, MaskItem, jiaban;
  Ref<Vessel> MaskVessel;
  Ref<Node> effect;
  Ref<MyCollButton> collButton;
  Ref<MonsterRestaurant2_JMDJ> jMDJ;
  Ref<Node> LockTf;

 private:
  bool IsOpen() const;
  void ShowLocked(bool locked);
  void EnableWalkway(bool activeBoxesOnly);
  void ListenToKeys(bool listen);
  void TravelToTank();

  Tween RotTween;
};

}  // namespace tt
