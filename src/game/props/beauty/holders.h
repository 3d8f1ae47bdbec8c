#pragma once

// The beauty shops' holders and stands, each of which takes one kind of thing: the lipstick and pencil holders, the
// swab box and its lid, the ring stand, the face-paint stand and the brush that stands in its holder and lies down
// anywhere else. The marks below say what a thing is to them, and do nothing of their own.

#include "game/props/home/kitchen_slots.h"
#include "game/vessels/vessel.h"
#include "game/wardrobe/makeup.h"

namespace tt {

class BoxCollider;

/// A cotton swab.
class TevMianqian : public Component {
 public:
  COMPONENT(TevMianqian, Component)
};
/// The lid of the swab box.
class TevMianqianCover : public Component {
 public:
  COMPONENT(TevMianqianCover, Component)
};
/// A ring.
class TevJiezhi : public Component {
 public:
  COMPONENT(TevJiezhi, Component)
};

/// A holder whose things stand each at a point of its own, the free one nearest to where it was let go.
class PointHolder : public Vessel {
 public:
  COMPONENT(PointHolder, Vessel)
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  bool IsTaken(Vec3 point, const Goods& newcomer) const;
};

/// Takes lipsticks only.
class TevKouHongVessel : public PointHolder {
 public:
  COMPONENT(TevKouHongVessel, PointHolder)
  bool CanInVessel(Goods& goods) override;
};

/// Takes brow pencils only: the theatre's make-up and the mansion's pencils (`Qob_MeiBi`) among them.
class TevMeibiVessel : public PointHolder {
 public:
  COMPONENT(TevMeibiVessel, PointHolder)
  bool CanInVessel(Goods& goods) override;
};

/// The swab box, which takes swabs only.
class TevMianqianVessel : public PointHolder {
 public:
  COMPONENT(TevMianqianVessel, PointHolder)
  bool CanInVessel(Goods& goods) override;
};

/// Where the swab box's lid rests: shut, it hides the swabs (`hidevessel`), as a pot's lid does.
class TevCoverVessel : public TevCoverVesselP1 {
 public:
  COMPONENT(TevCoverVessel, TevCoverVesselP1)

 protected:
  bool IsItsLid(Goods& goods) const override;
};

/// Takes rings only.
class TevJiezhiVessel : public PointHolder {
 public:
  COMPONENT(TevJiezhiVessel, PointHolder)
  bool CanInVessel(Goods& goods) override;
};

/// The face-paint stand: a pot of paint on it shows the paint as it looks on a face, at the stand's first child.
class TevZhuangrongVessel : public Vessel {
 public:
  COMPONENT(TevZhuangrongVessel, Vessel)
  void InitAll() override;
  void OnCollect() override;
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;

 private:
  void ShowOff(Goods& goods);
  void Snap(Goods& goods);
};

/// A make-up brush that stands upright in its holder and in a hand, and lies on its side anywhere else. Each look is a
/// child with a box collider, which the brush's own takes on with it.
class TevShuazi : public Ho_Makeup {
 public:
  COMPONENT(TevShuazi, Ho_Makeup, up, left, dontleft)
  void InitAll() override;
  void OnCollect() override;
  void TouchDown() override;
  void TouchUp() override;

  void ChangeUp();
  void ChangeLeft();
  bool IsUp() const;

  Ref<Node> up, left;
  /// Set by whatever keeps it upright when it is let go.
  bool dontleft = false;

 private:
  void Show(Node& shown, Node& hidden);
  void LieDown(Vessel&) { ChangeLeft(); }
};

/// The brush holder: a brush in it stands up.
class TevShuaziVessel : public Vessel {
 public:
  COMPONENT(TevShuaziVessel, Vessel)
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

}  // namespace tt
