#pragma once

#include "engine/render/renderer.h"
#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

class Actor;
class Skeleton;

/// A bed with covers, for the player's characters and the townsfolk alike. A grown character lies at `big`, a smaller
/// one at `small` and a baby at `baby`, and only what lies inside the bed's mask shows, so that the blanket is over the
/// sleeper.
class TevHo_Bed : public Vessel, public IInteractionTrigger, public IBedVessel {
 public:
  COMPONENT(TevHo_Bed, Vessel, interType, big, small, baby)

  TevHo_Bed();
  void InitAll() override;
  bool CanInVesselTitle(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

  /// For every skeleton and sprite below the object.
  static void ChangeMask(Node& object, MaskInteraction mask);

  /// The lying spots, children of the bed.
  Ref<Node> big, small, baby;

 private:
  Vec3 SpotFor(Goods& goods) const;
  void OnLaidDown(Goods& goods);
  void OnTakenOut(Goods& goods);
};

/// A four-poster bed. A grown character lies on its pillow, a small one (of a smaller scale) `haitongPosY` higher on
/// it, and a baby at `babypoint`; only what lies inside the bed's mask shows. Its kind follows whoever came last.
class Palace_Ho_Bed : public Vessel, public IInteractionTrigger, public IBedVessel {
 public:
  COMPONENT(Palace_Ho_Bed, Vessel, interType, haitongPosY, babypoint)

  Palace_Ho_Bed();
  void InitAll() override;
  bool CanInVesselTitle(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// How much higher than a grown one a small character lies.
  float haitongPosY = 0.85f;
  Ref<Node> babypoint;

 private:
  void OnLaidDown(Goods& goods);
  void OnTakenOut(Goods& goods);
};

/// A bed that rocks: its own skeleton plays `dong` while somebody lies in it, and freezes where it is when the bed is
/// left.
class Qob_SpineBedVessel : public Vessel, public IInteractionTrigger, public IBedVessel {
 public:
  COMPONENT(Qob_SpineBedVessel, Vessel, interType, childPos, badyPos, theSpine, dong, moren)

  Qob_SpineBedVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// Where a child character and a baby lie, in the bed's space.
  Vec3 childPos{-1.51f, 0.62f, -0.1f};
  Vec3 badyPos{-2.15f, 0.34f, -0.1f};
  /// The first skeleton below the bed unless set.
  Ref<Skeleton> theSpine;
  std::string dong = "moren";
  /// Its rest animation, named for the art; the bed only ever freezes.
  std::string moren;

 protected:
  /// The sleeper's motions; the bed itself stays as it is.
  virtual void OnPlayInterAnim(const std::string& /*animName*/, const std::string& /*eventName*/) {}

 private:
  void Rock();
  void OnLaidDown(Goods& goods);
  void OnTakenOut(Goods& goods);
};

}  // namespace tt
