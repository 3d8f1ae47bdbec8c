#pragma once

// Whack-a-shark in the games room: little sharks pop up in turn, and a toy hammer held over one knocks it down. See
// docs/monster_restaurant_games.md.

#include <vector>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

class Collider;
class Skeleton;

/// One little shark in its hole. Up, it laughs, and can be hit for a moment; hit, it goes dizzy and down.
class Qob_DiShuShaYuItem : public Component, public IDragHitTar {
 public:
  COMPONENT(Qob_DiShuShaYuItem, Component, this_Coll2D, isShowing, canHit)
  METHODS(ShowAnimaFun, HitFun, HideFun)

  void OnCreate() override;
  void OnDestroy() override;
  Ref<Collider> HitColl2D() override { return Collider_(); }

  /// Pops it up once; nothing while it is up.
  void ShowAnimaFun();
  void HitFun();
  /// Down at once.
  void HideFun();

  Ref<Collider> this_Coll2D;
  bool isShowing = false;
  bool canHit = false;

 private:
  Ref<Collider> Collider_();
  Ref<Skeleton> Spine();
  void SetHittable(bool hittable);
  void GoDown();

  Ref<Skeleton> theSpine;
  Routine cor1, cor2;
};

/// The game: while it is in play, one shark at random pops up every three to five seconds.
class Qob_DaDiShuTool : public Component {
 public:
  COMPONENT(Qob_DaDiShuTool, Component, itemArr)
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Qob_DiShuShaYuItem>> itemArr;

 private:
  Task RandomCreateDiShuFun();
};

/// The toy hammer. Held, it swings, and a shark under its head at two checks running is hit.
class Qob_DiShuChuiZi : public Toys {
 public:
  COMPONENT(Qob_DiShuChuiZi, Toys, canHit, hits)
  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;

  bool canHit = true;
  /// The sharks it has knocked down since the place was built; not saved.
  int hits = 0;

 protected:
  virtual Task AddWater();

 private:
  Ref<Collider> hit_Coll2D;
  bool canAddWater = false;
  /// Not the goods' own turn, which a save would keep: let go, the hammer stands upright.
  Tween swing;
};

}  // namespace tt
