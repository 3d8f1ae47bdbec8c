#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/goods/toys.h"
#include "game/touch/drag_hit_tar.h"
#include "game/vessels/vessel.h"

namespace tt {

class ParticleSystem;
class SpriteRenderer;

/// A toothbrush. Paste on it foams away when it is rubbed at somebody's mouth. The paste is not saved.
class ToothSuitToy : public Toys {
 public:
  COMPONENT(ToothSuitToy, Toys, ygSprs, haveYG)

  void Start() override;
  void Init_DoneData() override;
  void TouchDown() override;
  void OnTouchDrag() override;
  void TouchUp() override;
  /// Puts that paste on it, unless it has some.
  void AddYaGaoFun(int ygIndex);

 private:
  void Rub();

  /// A picture for each paste.
  std::vector<SpritePtr> ygSprs;
  bool haveYG = false;

  /// The head, the foam and the paste.
  Ref<Node> hitPos;
  Ref<ParticleSystem> ygEffect;
  Ref<SpriteRenderer> yagao;
  Tween fadeIn;
  bool isFoaming = false;
};

/// The part of a toothbrush that a tube must touch.
class Qob_YaShuaHitTar : public Component, public IDragHitTar {
 public:
  COMPONENT(Qob_YaShuaHitTar, Component)
  void AddYaGaoFun(int ygIndex) { node().GetAbove<ToothSuitToy>()->AddYaGaoFun(ygIndex); }
};

/// A tube of toothpaste. While it is held its cap is off, and it squeezes paste onto every brush at its nozzle.
class Qob_YaGao : public Toys {
 public:
  COMPONENT(Qob_YaGao, Toys, ygIndex)
  void Start() override;

 private:
  void SetHeld(bool isHeld);
  Task AddYaGao();

  /// Which of a brush's pastes it gives.
  int ygIndex = 0;

  /// The nozzle, the cap and the squirt.
  Ref<Collider> hitBox;
  Ref<SpriteRenderer> gaiPic;
  Ref<ParticleSystem> ygEffect;
  Routine squeezing;
};

/// A tooth mug. A brush stands on its child "ysPos" and a tube on "ygPos"; it takes nothing else.
class ToothSuitVessel : public Vessel {
 public:
  COMPONENT(ToothSuitVessel, Vessel)

  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  /// Empty when the mug has none for it.
  Ref<Node> SeatOf(const Goods& goods) const;
};

}  // namespace tt
