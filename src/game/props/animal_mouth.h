#pragma once

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/mouth_slot.h"

namespace tt {

class Ho_Baby;

/// The mouth of an animal or a baby. Food that is dropped on it is drawn to its first child and eaten; a cup or a
/// bottle is emptied and put down.
class AnimalMouth : public Vessel, public IMouth {
 public:
  COMPONENT(AnimalMouth, Vessel, sundType)

  AnimalMouth();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  /// What a save caught half eaten falls out again.
  bool InitInVessel(Goods&) override { return false; }
  using Base::InitInVessel;

  SoundType sundType = SoundType::animalEat;

 private:
  Task Eat(Ref<Goods> goods);
  Task Drink(Ref<Goods> goods);
  Tween DrawIn(Goods& goods, float seconds);
  bool Holds(const Ref<Goods>& goods) const;
  Node& EndPoint() { return node().ChildCount() > 0 && pointCount > 0 ? node().Child(0) : node(); }

  /// Empty for an animal.
  Ref<Ho_Baby> bbComp;
};

}  // namespace tt
