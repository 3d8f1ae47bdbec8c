#pragma once

#include "game/goods/head_wear.h"
#include "game/vessels/dressing_vessel.h"

namespace tt {

class CharaTouVessel;
class IOwnFace;
class ITownsperson;

/// A beauty item: dropped on the head of one of the townsfolk, it changes the face.
class IFaceItem {
 public:
  virtual ~IFaceItem() = default;
  /// True when that was all; false to be put on the head like anything else.
  virtual bool UseOnFace(CharaTouVessel& head, ITownsperson& wearer) = 0;
  /// The same on one of the player's own characters; most items are only worn there.
  virtual bool UseOnOwnFace(CharaTouVessel& /*head*/, IOwnFace& /*wearer*/) { return false; }
  /// It has been put on the head. True keeps head wear from being dressed under its own name as well.
  virtual bool OnWorn(CharaTouVessel& /*head*/, ITownsperson& /*wearer*/) { return false; }
  /// It is about to leave the head.
  virtual void OnTakenOff() {}
};

/// A character's head. It wears one of each kind of head wear and a necklace; anything else sits on top as a hat.
class CharaTouVessel : public DressingVessel {
 public:
  COMPONENT(CharaTouVessel, DressingVessel)

  CharaTouVessel();
  void InitAll() override;

  bool CanInVessel(Goods& goods) override;
  bool IsCloseEnough(Goods& goods);
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  Node& HitPointTf() override;

  /// What is on the head, oldest first, less any necklace.
  std::vector<Ref<Goods>> hatGoodss() const;
  /// All the kinds that those are.
  std::vector<TouShiEnum> wearTouShiType() const;

  // For beauty items.

  /// The sparkle of a change of look.
  void ShowChange();
  /// Into the nearer hand.
  void HandToWearer(Goods& goods);
  /// At the wearer's feet, or into what stands there, but never into the wearer's own vessels.
  void DropBelowWearer(Goods& goods);

 protected:
  /// Lists the goods, and takes off and gives whatever it replaces.
  std::vector<Ref<Goods>> PutOnHead(Goods& goods);

  Ref<Node> topHeadPoint, eyesPoint, jawPoint;
  /// What is put back on while a place is built makes no sound.
  float quietSeconds = 2;

 private:
  void Wear(Goods& goods, bool isInit);
  void Dress(Goods& goods, ITownsperson& wearer, bool isInit);
  void PlaceHeadWear(TouShi& headWear);
  Ref<Node> AnchorOf(const TouShi& headWear) const;
  void PutSthOutHead(Goods& goods);

  bool canplaysound = false;
};

}  // namespace tt
