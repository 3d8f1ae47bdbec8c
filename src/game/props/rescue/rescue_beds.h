#pragma once

// The rescue centre's beds and drip stands: a patient laid in a bed lies down inside the bed's mask, starts the drip of
// a stand that has a bag hanging, and sends the bed's clip tool home when taken out.

#include "game/goods/interaction.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

class RC_LineToolCtrl;
class Skeleton;

/// A drip stand. A bag dropped on a bare stand is hung up (the bag itself goes); the next patient laid in the bed
/// runs the drip, which leaves the stand bare again.
class RC_ShuYeVes : public Vessel {
 public:
  COMPONENT(RC_ShuYeVes, Vessel, isEmpty)

  static constexpr float kBagGoneSeconds = 0.2f;

  RC_ShuYeVes();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  void StartShuYe();

  /// True while no bag hangs. Each visit starts from the template's value.
  bool isEmpty = false;

 private:
  void OnBagAdded(Goods& goods);
  void ShowHanging();

  Ref<Skeleton> sk;
};

/// A drip bag; its template's name carries "ShuYeDai", which the stand looks for.
class RC_ShuYeDai : public Toys {
 public:
  COMPONENT(RC_ShuYeDai, Toys)
};

/// A vet bed for a townsperson, one of her own characters or a baby. A grown-up lies at the bed's first point, a child
/// at `childPos` and a baby at `badyPos`, and only what lies inside the bed's mask shows.
class RC_BedVessel : public Vessel, public IInteractionTrigger, public IBedVessel {
 public:
  COMPONENT(RC_BedVessel, Vessel, rC_LineToolCtrl, sk, interType, childPos, badyPos)

  static constexpr float kLieDownSeconds = 0.3f;

  RC_BedVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

  Ref<RC_LineToolCtrl> rC_LineToolCtrl;
  /// The drip stand's skeleton; its node carries the stand.
  Ref<Skeleton> sk;
  /// In the bed's own space.
  Vec3 childPos{0, 4.18f, -0.03f};
  Vec3 badyPos{0, 5.18f, 0};

 private:
  void OnChildAdded(Goods& goods);
  void OnChildRemoved(Goods& goods);
  Node& Anchor() const;
  Vec3 TargetFor(Goods& goods);
};

}  // namespace tt
