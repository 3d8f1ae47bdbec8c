#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/menus/gift_panel.h"
#include "game/touch/touch_item.h"
#include "game/vessels/vessel.h"

namespace tt {

class Skeleton;
class TrackEntry;
class Kux_PcCtrl;
class Kux_shuimu;
class Kux_paoche;

/// Where the aim marker may go, in the cannon's space.
struct MarkerLimits {
  float minX = -10, maxX = -2.5f, minY = 2.7f, maxY = 8;
};
/// The marker kept inside its limits: past a maximum it stops there, else below a minimum.
Vec2 ClampMarker(Vec2 local, const MarkerLimits& limits);
/// The barrel's turn, in degrees about z from (-180, 180], that points its mouth, drawn to the left, at the marker.
float BarrelTurn(Vec3 barrel, Vec3 marker);
/// Whether a splash colour is the plain white of a marker shot, which leaves the splash untinted.
bool IsWhiteSplash(Color color);

/// The sea-surface cannon game: a jellyfish with a gift rises through the water, and a splash from the cannon, or a
/// tap, that lands on it wins the gift.
class Kux_HaiMian : public TouchItem, public IGiftGame {
 public:
  COMPONENT(Kux_HaiMian, TouchItem, ClickItem, zhangyu, collButton)

  void Start() override;
  void OnEnable() override;

  /// A new rise from the bottom, at a new x.
  void ResetPlay();
  /// The jellyfish was tapped: as good as a hit.
  void ClickFire() { ShowLiWu(); }
  void ShowLiWu();
  void SetVessel() override;
  /// Wins the gift when the point lies on the jellyfish.
  void OnFire(Vec3 point);
  void OnTouchUp();
  void OnClick();
  void OnChlidAdd(Goods& goods);
  void State_Complete(TrackEntry& track);

  Ref<Node> ClickItem, zhangyu;
  Ref<Kux_PcCtrl> collButton;
  Ref<Kux_paoche> vessel;
  Ref<Node> leftPos, rightPos, EFFECT;
  Ref<Skeleton> skeletonAnimation;
  bool isStart = false;
  bool isOpenGift = false;
  Vec3 posW{0};
  bool touchUP = false;
  Color color = Color::White();

 private:
  void Fire();
  Vec3 RandomTargetPoint() const;
  void Splash(Vec3 worldPoint, bool tint);

  Tween rearm;
};

/// The cannon's aim: a finger drags the marker about and the barrel follows it.
class Kux_PcCtrl : public TouchItem {
 public:
  COMPONENT(Kux_PcCtrl, TouchItem, zhunxing, rotTransForm, startPos, maxX, maxY, minX, minY)

  void Start() override;
  void OnTouchDragMoving() override {}
  void OnTouchDrag() override;
  /// Whether the loading vessel takes goods and the control takes taps; either way it can be touched again.
  void OpenClick(bool isOpen);

  Ref<Vessel> vessel;
  Ref<Node> zhunxing, rotTransForm;
  Vec3 touchStart{0};
  Vec3 startPos{3.4688072f, 1.1390007f, 0};
  float maxX = -2.5f, maxY = 8, minX = -10, minY = 2.7f;
  Ref<Skeleton> skeletonAnimation;
  bool isMyUp = false;

 private:
  void OnTouchDown();
  void OnTouchUP();
};

/// The cannon's mouth, which takes a food or a bomb and fires it.
class Kux_paoche : public Vessel {
 public:
  COMPONENT(Kux_paoche, Vessel)

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// A load has been fired. It is thrown away once this has been heard, so read what it is now.
  Event<Goods&> fire;
};

/// The jellyfish that carries the gift up through the water.
class Kux_shuimu : public TouchItem {
 public:
  COMPONENT(Kux_shuimu, TouchItem, ClickItem, time)

  void Start() override;
  void Update() override;
  void OnTouchDragMoving() override {}
  void PlayAni();
  /// Stops the rise and plays the hit.
  void StopMove();
  void StopMoveDT();

  Ref<Skeleton> skeletonAnimation;
  Ref<Node> ClickItem;
  /// Seconds for one rise.
  float time = 10;

 private:
  void OnComplete(TrackEntry& track);
  void ShowGiftBox(bool shown);

  Tween moveY;
};

/// A bomb for the cannon, whose splash is its colour.
class Toys_Bomb : public Toys {
 public:
  COMPONENT(Toys_Bomb, Toys, color)

  Color color = Color::White();
};

}  // namespace tt
