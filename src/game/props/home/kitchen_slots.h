#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/goods/cup.h"
#include "game/props/bathroom.h"
#include "game/vessels/vessel.h"

namespace tt {

// Marks that say what a thing is to the slots that take one kind only. They do nothing of their own.

/// Kitchenware of five kinds.
class TevChuju : public Component {
 public:
  COMPONENT(TevChuju, Component)
};
class TevChuju1 : public Component {
 public:
  COMPONENT(TevChuju1, Component)
};
class TevChuju2 : public Component {
 public:
  COMPONENT(TevChuju2, Component)
};
class TevChuju3 : public Component {
 public:
  COMPONENT(TevChuju3, Component)
};
class TevChuju4 : public Component {
 public:
  COMPONENT(TevChuju4, Component)
};
class TevKettle : public Component {
 public:
  COMPONENT(TevKettle, Component)
};
/// A ladle.
class TevShaozi : public Component {
 public:
  COMPONENT(TevShaozi, Component)
};
/// Pot lids of two kinds.
class TevPotCover1 : public Component {
 public:
  COMPONENT(TevPotCover1, Component)
};
class TevPotCover2 : public Component {
 public:
  COMPONENT(TevPotCover2, Component)
};

// Slots for one kind each, which then ask what any vessel asks.

class TevChujuVessel : public Vessel {
 public:
  COMPONENT(TevChujuVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};
class TevChujuVessel1 : public Vessel {
 public:
  COMPONENT(TevChujuVessel1, Vessel)
  bool CanInVessel(Goods& goods) override;
};
class TevChujuVessel2 : public Vessel {
 public:
  COMPONENT(TevChujuVessel2, Vessel)
  bool CanInVessel(Goods& goods) override;
};
class TevChujuVessel3 : public Vessel {
 public:
  COMPONENT(TevChujuVessel3, Vessel)
  bool CanInVessel(Goods& goods) override;
};
class TevChujuVessel4 : public Vessel {
 public:
  COMPONENT(TevChujuVessel4, Vessel)
  bool CanInVessel(Goods& goods) override;
};
class TevKettleVessel : public Vessel {
 public:
  COMPONENT(TevKettleVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};
/// A soup pot, which takes its ladle.
class TevTangGuo : public Vessel {
 public:
  COMPONENT(TevTangGuo, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// Where a pot's lid rests: on the pot, which it shuts. Any lid of its kind goes on, whatever else the rest would
/// refuse; while it is on, the pot's other slot, `hidevessel`, and what is in it are put away.
class TevCoverVesselP1 : public Vessel {
 public:
  COMPONENT(TevCoverVesselP1, Vessel, hidevessel)
  void InitAll() override;
  void OnCollect() override;
  bool CanInVessel(Goods& goods) override;
  /// A lid that a rebuild puts back on shuts the pot again, as it did when she left.
  bool InitInVessel(Goods& goods) override;
  using Vessel::InitInVessel;
  void OutVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  Ref<Vessel> hidevessel;

 protected:
  virtual bool IsItsLid(Goods& goods) const;

 private:
  void Shut(Goods& lid);
};
/// The same for the other kind of lid.
class TevCoverVesselP2 : public TevCoverVesselP1 {
 public:
  COMPONENT(TevCoverVesselP2, TevCoverVesselP1)

 protected:
  bool IsItsLid(Goods& goods) const override;
};

/// A place that takes neither babies nor pets.
class TevNoBabyPet : public Vessel {
 public:
  COMPONENT(TevNoBabyPet, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A slot for the things whose name holds `TypeName`, letter case and all.
class Vessel_FurnOnly : public Vessel {
 public:
  COMPONENT(Vessel_FurnOnly, Vessel, TypeName)
  bool CanInVessel(Goods& goods) override;

  std::string TypeName;
};

/// The same, with a sound as a thing goes in, and a way of holding it that the thing itself may give: a slot for one
/// puts it where its child "wpoint" says, and any other turns it as its child "rotitem" is turned.
class Kux_Vessel_Only : public Vessel {
 public:
  COMPONENT(Kux_Vessel_Only, Vessel, TypeName, sound)
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  std::string TypeName;
  SoundType sound{};
};

/// A cup that the drink dispenser knows; it has nothing of its own.
class TevDrinkCup : public Cup {
 public:
  COMPONENT(TevDrinkCup, Cup)
};

/// A drink dispenser: a cup set in it is stood under the spout, and the stream runs for a second and fills it with
/// `ColorName`. A cup set in while the stream runs stands there empty. An empty cup carried over it is filled as over
/// any drink machine.
class TevDrinkVessel : public Vessel, public IDragAddCupWater_Machine {
 public:
  COMPONENT(TevDrinkVessel, Vessel, ColorName, water)
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  std::string waterName() const override { return ColorName; }
  Ref<Collider> HitColl2D() override { return this_Coll2D(); }

  std::string ColorName;
  /// The stream, which grows down from its top: its y scale runs from 0 to 1.
  Ref<Node> water;
  /// No stream is running.
  bool canadd = true;

 private:
  void Pour(Goods& goods);

  Tween scalet;
};

/// A basin whose water stands as it is drawn, and does not answer a tap.
class TevWaterPool : public WaterPool {
 public:
  COMPONENT(TevWaterPool, WaterPool)
  void Start() override {}
};

/// The name of a drink, written on a thing; nothing reads it yet.
class DrinksColorImte : public Component {
 public:
  COMPONENT(DrinksColorImte, Component, ColorName)
  std::string ColorName;
};

}  // namespace tt
