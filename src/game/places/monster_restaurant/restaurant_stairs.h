#pragma once

// The restaurant's stairs: their foot on the ground floor sends riders up, their top on the upper floor sends them
// down. A rider let go on them goes at once; a tap takes along whoever stands on them, or only the view.

#include "engine/tween/tween.h"
#include "game/vessels/vessel.h"

namespace tt {

class Goods;
class MyCollButton;
class RoomBase_HG2;
class Skeleton;

/// What both ends share: one rider at a time, on the standing point that is their first child.
class RestaurantStairs : public Vessel {
 public:
  COMPONENT(RestaurantStairs, Vessel, theBtn)

  RestaurantStairs();
  void InitAll() override;
  void OnDele() override;
  bool CanInVessel(Goods& goods) override;

  Ref<MyCollButton> theBtn;
  /// Whoever is travelling through these stairs right now.
  Ref<Goods> curChar;

 protected:
  /// A rider let go here, once it stands.
  virtual void Depart(Goods& /*rider*/) {}
  /// A tap, with or without somebody on the stairs.
  virtual void OnClick() {}

  void SetButton(bool canClick);
  void Reopen();
  /// The other floor, carrying `rider` (may be none); the stairs reopen once the switch is over.
  void Switch(bool isUp, Ref<Goods> rider);
  /// Takes over a rider arriving from the other floor.
  void Receive(Goods& rider);
  Vec3 StandingPoint() const;
  static RoomBase_HG2* Restaurant();

 private:
  void OnGoodsIn(Goods& goods);
  void OnGoodsPlaced(Goods& goods);
  void OnGoodsOut(Goods& goods);

  /// Let go here and still dropping onto the stairs: locked until she stands, or let go again if she leaves first.
  Ref<Goods> landing;
};

/// The foot of the stairs, on the ground floor: it climbs ("ShangLou") for a second before the place slides up.
class Qob_MasterLouTiVessel : public RestaurantStairs {
 public:
  COMPONENT(Qob_MasterLouTiVessel, RestaurantStairs, theAnimator)

  void InitAll() override;
  void PlayShangLouFun();
  /// A rider arriving from upstairs, or none: it appears on the standing point, and may be touched 1.5 s later.
  void PlayXiaLouFun(Ref<Goods> goChara);

  Ref<Skeleton> theAnimator;

 protected:
  void Depart(Goods& rider) override;
  void OnClick() override;

 private:
  void PlayState(std::string_view state);
  Task Climb(Ref<Goods> rider);
  Task Arrive(Ref<Goods> rider);
};

/// The top of the stairs, on the upper floor: a rider going down jumps to `targetPos` while the place slides.
class Qob_MasterLouTiUp : public RestaurantStairs {
 public:
  COMPONENT(Qob_MasterLouTiUp, RestaurantStairs, targetPos, jumpNum)

  /// A rider arriving from below, or none: it grows out of `targetPos` onto the standing point, and may be touched
  /// at once.
  void PlayShangLouFun(Ref<Goods> goChara);
  /// The departing jump of a rider leaving for the ground floor.
  void PlayXiaLouFun(Goods& rider);

  Vec3 targetPos{-1.9f, -1, 0};
  float jumpNum = 2.7f;

 protected:
  void Depart(Goods& rider) override;
  void OnClick() override;
};

}  // namespace tt
