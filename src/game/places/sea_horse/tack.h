#pragma once

// What the sea horses of the valley wear and rest on: saddles and rosettes that show on a sea horse's figure, the
// rails and towels with their holders, and the lamp (see docs/sea_horse.md).

#include <string>

#include "engine/physics/collider.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class SeaHorseToys;

/// A toy that a sea horse wears: on its body holder the toy's own picture hides and the figure shows `attName`.
class SeaHorse_AccessoryToy : public Toys {
 public:
  COMPONENT(SeaHorse_AccessoryToy, Toys, attName)
  std::string attName;
};

class SeaHorse_MaAnToy : public SeaHorse_AccessoryToy {
 public:
  COMPONENT(SeaHorse_MaAnToy, SeaHorse_AccessoryToy)
};

class SeaHorse_JiangHuaToy : public SeaHorse_AccessoryToy {
 public:
  COMPONENT(SeaHorse_JiangHuaToy, SeaHorse_AccessoryToy)
};

/// A holder for one kind of accessory. On a sea horse's body (`isBody`) what it holds is worn; on a rack it just hangs.
class SeaHorse_AccessoryVes : public Vessel {
 public:
  COMPONENT(SeaHorse_AccessoryVes, Vessel, isBody)

  static constexpr int kPuffEffect = 2004;

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

  bool isBody = false;

 protected:
  /// The figure's slot that its accessory shows in.
  virtual std::string_view Slot() const = 0;
  virtual bool Fits(Goods& goods) const = 0;
  /// Said when an accessory is first put on.
  virtual void OnWorn() {}

 private:
  void myOnChildAdd(Goods& goods);
  void myOnChildRemove(Goods& goods);
  void Wear(Goods& goods, bool worn);
};

/// A saddle's place: putting one on a sea horse gives the valley's book its saddle piece.
class SeaHorse_MaAnVes : public SeaHorse_AccessoryVes {
 public:
  COMPONENT(SeaHorse_MaAnVes, SeaHorse_AccessoryVes)

 protected:
  std::string_view Slot() const override { return "maan1"; }
  bool Fits(Goods& goods) const override;
  void OnWorn() override;
};

class SeaHorse_JiangHuaVes : public SeaHorse_AccessoryVes {
 public:
  COMPONENT(SeaHorse_JiangHuaVes, SeaHorse_AccessoryVes)

 protected:
  std::string_view Slot() const override { return "jingshi1"; }
  bool Fits(Goods& goods) const override;
};

/// A piece of fence.
class SeaHorse_LanGan : public Toys {
 public:
  COMPONENT(SeaHorse_LanGan, Toys)
};

/// Where fence pieces stand, and nothing else.
class SeaHorse_LanGanVes : public Vessel {
 public:
  COMPONENT(SeaHorse_LanGanVes, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A towel, on which little things may lie. Held, it hangs open (its child "held" shows in place of its own picture)
/// and lets fall what lay on it; it stays open in a character's hand.
class SeaHorse_MaoJin : public Toys {
 public:
  COMPONENT(SeaHorse_MaoJin, Toys, vessel_self)
  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;
  /// Everything on it, the last first, leaves it and drops.
  void DropSelfObj();

  Ref<Vessel> vessel_self;

 private:
  void Open(bool open);
  bool InHand() const;
  void OnMyInVessel(Vessel& vessel);
  void OnMyOutVessel(Vessel& vessel);

  Ref<Collider> box;
  Vec2 initBoxOffset{0};
  bool held = false;
};

/// A towel rail, for towels only.
class SeaHorse_MaoJinVes : public Vessel {
 public:
  COMPONENT(SeaHorse_MaoJinVes, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A sparkle wand: carried over a sea horse, it gives it the effect `effectName`; its sparkles show while it is held.
class SeaHorse_TouShiToy : public Toys {
 public:
  COMPONENT(SeaHorse_TouShiToy, Toys, effectName)
  void InitAll() override;
  void TouchDown() override;
  void TouchUp() override;
  void OnTouchDrag() override;

  std::string effectName;

 private:
  Ref<Node> ParObj;
};

/// A toy lamp whose light a tap switches.
class SeaHorse_ToyLight : public Toys {
 public:
  COMPONENT(SeaHorse_ToyLight, Toys, lightObj)
  void InitAll() override;
  Ref<Node> lightObj;
};

}  // namespace tt
