#pragma once

#include "game/goods/interaction.h"
#include "game/vessels/head_slot.h"

namespace tt {

class BoneFollower;
class Ho_Baby;

/// A baby's head. It wears what a grown head wears, and the head wear made for babies.
class BabyTouVessel : public CharaTouVessel {
 public:
  COMPONENT(BabyTouVessel, CharaTouVessel)

  BabyTouVessel() { quietSeconds = 1; }
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

 private:
  void ShowOnBaby(Goods& goods, bool isWorn);
  bool IsMeantForMouth(Goods& goods);
};

/// The motions of a bottle in a baby's hand.
class Baby_bottleInterTrigger : public Object, public IInteractionTrigger {
 public:
  Baby_bottleInterTrigger() { interType = InterType::baby_bottle; }
  Ref<Goods> triggerGoods() override { return bottle; }

  Ref<Goods> bottle;
};

/// A baby's hand: whatever is put into it stops the tears. Its parent follows a bone.
class Ho_Vessel_BabyToy : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(Ho_Vessel_BabyToy, Vessel)

  Ho_Vessel_BabyToy();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  Ref<Goods> triggerGoods() override { return toy; }

  /// Takes a toy from the other hand, which is nothing to smile about.
  void TakeOver(Goods& goods);
  /// For the length of a motion.
  void FollowBone(std::string_view boneName);
  void ReturnToHand();

 private:
  void AddFinishFunc(Goods& goods);
  void RemoveFunc(Goods& goods);
  /// Lists, on the baby, the trigger that this goods calls for.
  Ref<IInteractionTrigger> Offer(Goods& goods);
  void OnBottleMotion(const std::string& animName, const std::string& eventName);

  Baby_bottleInterTrigger baby_bottleInterTrigger;
  Ref<Goods> toy;
  Ref<Ho_Baby> babyComp;
  Ref<BoneFollower> boneFollow;
  std::string handBone;
  Vec3 restingSpot{0};
  Vec3 restingAngles{0};
};

}  // namespace tt
