#pragma once

#include "game/props/inter_vessel.h"

namespace tt {

/// A seat. Whoever can sit becomes a child of its child "charaPoint", which lies 0.8 below the cushion; anything else
/// lands on it as on any vessel.
class Chair : public Vessel {
 public:
  COMPONENT(Chair, Vessel)

  Chair();
  void OnLoaded() override;
  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;
  /// Does nothing with a goods that cannot sit.
  virtual void CharacterSitDown(Goods& goods, bool isSitDown);

 protected:
  /// Empty when the seat has none.
  virtual Ref<Node> PointFor(Goods& sitter);
  /// Where it sits, in the point's space.
  virtual Vec3 SpotOnPoint(Goods& sitter);
  /// For whoever has the point that a newcomer takes.
  virtual void Unseat(Goods& occupant);

 private:
  Ref<Node> SeatPointOf(Goods& goods);
};

/// A bench, with room for any number of things beside its sitter.
class Chair_Wide : public Chair {
 public:
  COMPONENT(Chair_Wide, Chair)
  Chair_Wide();
};

/// A seat that turns the townsfolk who sit on it, and offers them the motions of its `interType`.
class InterChair : public Chair, public IVesselTrigger {
 public:
  COMPONENT(InterChair, Chair, charaTowards, interType)
  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void SettleAsAuthored(Goods& goods) override;

  /// -1 faces left, 1 right, and 0 leaves the sitter as it is.
  int charaTowards = 0;

 protected:
  virtual void OnChildAdded(Goods& goods);
  virtual void OnChildRemoved(Goods& goods);
  void Unseat(Goods& occupant) override;

 private:
  void Turn(Goods& goods) const;
};

/// A chair for one.
class Ho_ChairSingle : public InterChair {
 public:
  COMPONENT(Ho_ChairSingle, InterChair)
  void InitAll() override;
};

/// A sofa: a sitter takes the nearest of "charaPoint", "charaPoint2" and "charaPoint3".
class Ho_Chair : public InterChair {
 public:
  COMPONENT(Ho_Chair, InterChair)

 protected:
  Ref<Node> PointFor(Goods& sitter) override;
};

/// A chair whose sitter slides to its child "left" or "right", by the way that it faces.
class MySingleChair : public Ho_ChairSingle {
 public:
  COMPONENT(MySingleChair, Ho_ChairSingle)

 protected:
  Vec3 SpotOnPoint(Goods& sitter) override;
};

}  // namespace tt
