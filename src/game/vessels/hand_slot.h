#pragma once

#include "game/goods/follow_bone_setting.h"
#include "game/goods/interaction.h"
#include "game/vessels/chara_inside_vessel.h"

namespace tt {

class Args;
class BoneFollower;

/// Left and right as the character is drawn, facing left.
ENUM(CharaHandVesselType, none, lHand, rHand);

/// Offers the everyday motions for a held thing that has none of its own.
class CommonToyInterTrigger : public Object, public IInteractionTrigger {
 public:
  CommonToyInterTrigger() { interType = InterType::commonToy; }
  Ref<Goods> triggerGoods() override { return goods; }

  Ref<Goods> goods;
};

/// A goods with a "HandPoint" that is not held in the ordinary way.
class IHandGrip {
 public:
  enum class Grip { kMansionWand, kCaveWand, kOpensInHand };

  virtual ~IHandGrip() = default;
  virtual Grip GetGrip() const = 0;
  /// For kOpensInHand.
  virtual void EnterVesselEvent(Node& /*hand*/) {}
};

/// A character's hand. It holds one thing, and offers that thing's motions. A goods with a child "HandPoint" takes that
/// child's position, angle and scale in the hand; any other is held a third of the way up.
class CharaHandVessel : public CharaInsideVessel {
 public:
  COMPONENT(CharaHandVessel, CharaInsideVessel, canHold, isHang)

  /// What a large thing shrinks to in a hand.
  static constexpr float kInHandScale = 0.7f;

  CharaHandVessel();
  void InitAll() override;

  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  /// Into whichever hand is nearer.
  void InVessel(Goods& goods, Vec3 dropPos) override;
  /// Into this very hand.
  void InVessel(Goods& inGoods, float inHandScale, bool isInit);
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  Ref<Goods> PutInSth(Goods& goods) override;
  /// What it holds cannot be touched while it is off.
  void SetVesselCanUse(bool canUse) override;

  Node& HitPointTf() override;
  /// The parent of what it holds.
  Node& HandStuffParent();
  /// Left when its node's name has an "L" in it.
  CharaHandVesselType handVesselType() const;
  /// Empty when it holds nothing.
  Ref<Goods> Held() const { return childGoodss.empty() ? Ref<Goods>() : childGoodss.back(); }
  bool isHold() const { return bool(Held()); }

  /// Makes the hand ride on that bone from now on.
  void FollowBone(const FollowBoneSetting::BoneAttribute& bone);
  /// Forgets what it holds without a word to anybody, for a motion that passes the thing on and takes it back.
  void LetGoQuietly(Goods& goods);

  bool canHold = true;
  /// While set, it takes nothing.
  bool isHang = false;
  Ref<BoneFollower> boneFollower;
  CommonToyInterTrigger commonToyTrigger;

 private:
  bool IsLeft() const { return handVesselType() == CharaHandVesselType::lHand; }
  Ref<CharaHandVessel> OtherHand();
  float ScaleFor(Goods& goods, float asked);
  void DropPushedOut(Goods& goods);
  void HoldByPoint(Goods& goods, const Node& handPoint, bool isInit);
  void HoldBySize(Goods& goods, float scale);
  IInteractionTrigger& TriggerFor(Goods& goods);
  void RestWith(std::string_view animName);

  void OnTaken(Goods& goods);
  void OnLeaving(Goods& goods);
  void OnLeft(Goods& goods);
  void OnOwnerMotion(const std::string& animName, const std::string& eventName);
  void OnClickInterBanAnim(const Args& args);
  void FollowBoneOf(const IAMotionData& motion, Ref<Goods> goods);

  Ref<Node> carrier;
};

}  // namespace tt
