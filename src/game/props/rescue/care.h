#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "game/goods/head_wear.h"
#include "game/goods/toys.h"
#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

class BoxCollider;
class CharaTouVessel;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;

/// The care shelf's thermometer: carried over somebody, it shows a temperature, a new one each second at most. The
/// last reading stays on its display.
class RC_WenDuJi : public Toys {
 public:
  COMPONENT(RC_WenDuJi, Toys, compound, dushu)

  static constexpr float kLowest = 35.5f, kHighest = 42.0f, kFeverFrom = 36.8f, kBusySeconds = 1;

  void Start() override;
  void OnCollect() override;
  void OnTouchDragMoving() override;
  /// Measures whoever is under it, unless it measured within the last second. True when it did.
  bool Measure();
  /// "38.2": always one decimal.
  static std::string Format(float degrees);

  bool compound = false;
  Ref<TextRenderer> dushu;
  /// The wait after a reading; it ends with the thermometer.
  Routine cooling;
};

/// The eye drops: carried with their tip over a head, a grown-up's or a baby's, they drip, once every two seconds at
/// most, and stop when they are let go.
class RC_YanYaoShui : public InterToy {
 public:
  COMPONENT(RC_YanYaoShui, InterToy, canPlay, effectObj, CheckObj)

  static constexpr float kReachDown = 1, kRestSeconds = 2, kHeadHalfSize = 0.6f;

  void Start() override;
  void OnTouchDragMoving() override;
  /// Drips on the head under its tip, if it may. True when it did.
  bool TryDrip();

  bool canPlay = true;
  Ref<ParticleSystem> effectObj;
  Ref<Node> CheckObj;

 private:
  void StopDrip();
  /// The head whose top lies within reach under the tip, if any.
  static Ref<CharaTouVessel> HeadBelow(Vec2 tip);
};

/// The towel: it hangs open while a finger or a hand holds it, and lets fall what was laid on it when it is lifted.
class RC_MaoJin : public InterToy {
 public:
  COMPONENT(RC_MaoJin, InterToy, sp_draging, vessel_self)

  void Start() override;
  /// Lets what lies on it fall, the last laid first, each into the vessel under it.
  void DropSelfObj();

  SpritePtr normalSp, sp_draging;
  Ref<Vessel> vessel_self;
  Vec2 initBoxOffset{0};

 private:
  SpriteRenderer* Renderer();
  void ShowHeld(bool held);
  void OnDown();
  void OnUp();
  void OnIn(Vessel& vessel);
  void OnOut(Vessel& vessel);

  Ref<SpriteRenderer> sr;
  Ref<BoxCollider> box;
};

/// Takes towels, whatever else it holds.
class RC_MaoJinVessel : public Vessel {
 public:
  COMPONENT(RC_MaoJinVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A mouth mask, worn on the head like any mask, its collider fitted to its whole picture.
class RC_MouthMask : public FloorMask {
 public:
  COMPONENT(RC_MouthMask, FloorMask)

  void ChangeClothes(std::string_view pictureName) override;
};

/// The record card; its holder takes nothing else.
class RC_BingLiKa : public Toys {
 public:
  COMPONENT(RC_BingLiKa, Toys)
};

class RC_BingLiKaVes : public Vessel {
 public:
  COMPONENT(RC_BingLiKaVes, Vessel)
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
