#pragma once

#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The litter box. A cat that settles in it blushes and leaves a dropping at the box's first child.
class MaoShaVes : public Vessel {
 public:
  COMPONENT(MaoShaVes, Vessel)

  static constexpr int kDroppingId = 22049;

  MaoShaVes();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;

 private:
  void OnSettled(Goods& goods);
};

/// A dropping, which the scoop finds.
class MaoShi : public Toys {
 public:
  COMPONENT(MaoShi, Toys)
};

class MaoChanVes;

/// The litter scoop. Carried over a dropping it takes it into its blade; carried over a bin with one, it empties it.
/// Once emptied it scoops again only after it has been let go.
class MaoChan : public Toys {
 public:
  COMPONENT(MaoChan, Toys, maoChanVes, isFull, isMaoShi)

  MaoChan();
  void InitAll() override;
  void OnTouchDrag() override;

  Ref<MaoChanVes> maoChanVes;
  /// It has scooped since it was last let go.
  bool isFull = false;
  /// It carries a dropping.
  bool isMaoShi = false;

 private:
  void Scoop(MaoShi& dropping);
  void Empty(Vessel& bin);

  Ref<Node> rayPoint;
};

/// The scoop's blade: it takes droppings only.
class MaoChanVes : public Vessel {
 public:
  COMPONENT(MaoChanVes, Vessel)

  bool CanInVessel(Goods& goods) override;
  /// A dropping rebuilt in the blade leaves its scoop carrying it.
  bool InitInVessel(Goods& goods) override;
  using Base::InitInVessel;
};

/// The tilt and the stream of something poured while a finger holds it: the part that tilts turns, and the first
/// particles below the item show once it has.
class TiltAndPour {
 public:
  /// Finds the particles and hides them.
  void SetUp(Node& item);
  void Tilt(Component& owner, Ref<Node> tilting, float angle);
  void Untilt(Ref<Node> tilting);

  Ref<Node> effect;
  Tween rotate_Tween;
};

/// The litter bag, which pours litter while it is held.
class CDC_MaoShaBag : public Toys {
 public:
  COMPONENT(CDC_MaoShaBag, Toys, dragRotateTf, effect)

  void Start() override;

  /// The part that tilts.
  Ref<Node> dragRotateTf;
  Ref<Node> effect;

 private:
  TiltAndPour pour;
};

/// The same tilt and stream for any touchable thing that it is put on.
class DragRotateZPlayEffect : public Component {
 public:
  COMPONENT(DragRotateZPlayEffect, Component, DragRotate_Z, dragRotateTf, effect)

  void Start() override;

  float DragRotate_Z = 45;
  Ref<Node> dragRotateTf;
  Ref<Node> effect;

 private:
  TiltAndPour pour;
};

}  // namespace tt
