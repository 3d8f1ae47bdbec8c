#pragma once

// The beauty shops' rocking chair.

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/props/seats.h"

namespace tt {

class MyCollButton;

/// A chair that rocks, creaking, while somebody sits in it, and at a tap with nobody in it. Only grown-ups and
/// children sit in it: a baby or a pet is refused. One sitter swapped for another keeps it rocking; the last one
/// taken off stops it.
class TevShakeChair : public Ho_ChairSingle {
 public:
  COMPONENT(TevShakeChair, Ho_ChairSingle, chair, collButton, rocking)

  static constexpr Vec3 kRockStrength{0.2f, 0, 0};
  static constexpr float kRockSeconds = 2;
  static constexpr int kRockVibrato = 20;

  void InitAll() override;
  void OnDestroy() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  void StartRock();
  void StopRock();

  SoundType chair = SoundType::squeak;
  Ref<MyCollButton> collButton;
  bool needkill = true;
  /// Whether it rocks now.
  bool rocking = false;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;

 private:
  void Tap();
  /// Whether someone other than `goods` was sitting there already.
  bool HeldAnother(const Goods& goods) const;

  Tween shakeT;
  int soundID = -1;
  Vec3 restPos{0};
};

}  // namespace tt
