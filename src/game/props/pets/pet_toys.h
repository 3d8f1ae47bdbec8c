#pragma once

#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/vessel.h"

namespace tt {

class Animal_Ctrl;
class Skeleton;

/// A toy that cheers up every pet that it is carried over.
class PetToy : public Toys {
 public:
  COMPONENT(PetToy, Toys)

  void OnTouchDrag() override;
};

/// The toy box: it takes pet toys only.
class PetToyVes : public Vessel {
 public:
  COMPONENT(PetToyVes, Vessel)

  bool CanInVessel(Goods& goods) override;
};

/// The teaser wand. Its feather dances while it is held, and every pet under its tip plays happily.
class DouMaoBang : public Toys {
 public:
  COMPONENT(DouMaoBang, Toys, Ska)

  void InitAll() override;
  void OnTouchDrag() override;

  Ref<Skeleton> Ska;

 private:
  Ref<Node> rayPoint;
};

/// The fuzzy ball on a string: a tap sets it swinging to and fro, the next stops it where it is.
class CDC_MaoQiu : public MyCollButton {
 public:
  COMPONENT(CDC_MaoQiu, MyCollButton, swingAngle, swingDuration, swingEase, fuzzyBall, initialRotation, isOpen)

  void InitAll() override;
  void OnDele() override;

  void SetSwingAngle(float newAngle);
  void SetSwingSpeed(float newDuration);
  void PauseSwing() { swingTween.Pause(); }
  void ResumeSwing() { swingTween.Play(); }
  /// Builds the swing again, and plays it.
  void RestartSwing();

  /// Degrees either side of where it hangs.
  float swingAngle = 45;
  /// Seconds of one pass there and back.
  float swingDuration = 1;
  Ease swingEase = Ease::InOutSine;
  Ref<Node> fuzzyBall;
  Vec3 initialRotation{0};
  bool isOpen = false;

 private:
  void Toggle();
  void BuildSwing();

  Tween swingTween;
};

/// The cat tree, which only cats climb.
class CDC_MaoPaJia : public Vessel {
 public:
  COMPONENT(CDC_MaoPaJia, Vessel)

  CDC_MaoPaJia();
  bool CanInVessel(Goods& goods) override;
};

/// Every pet whose collider lies straight below that point, however far: what a toy carried there cheers up.
std::vector<Ref<Animal_Ctrl>> PetsBelow(Vec2 point);

}  // namespace tt
