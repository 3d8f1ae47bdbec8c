#pragma once

// The theatre's audience seats and standing spots, and the watcher that draws whoever is in a slot only inside its
// masks, as behind a window.

#include "engine/render/renderer.h"
#include "game/props/inter_vessel.h"
#include "game/props/seats.h"

namespace tt {

/// An audience seat: a character sits facing the stage and is offered the seat's motions. A baby sits too, and a toy
/// lies on it.
class TevNpcChair : public Ho_Chair {
 public:
  COMPONENT(TevNpcChair, Ho_Chair)
  TevNpcChair();

 protected:
  /// Her own characters face the stage too, as the townsfolk do.
  void OnChildAdded(Goods& goods) override;
};

/// A standing spot: a character faces `charaTowards` and is offered the spot's motions, and, unless `needhidehand`,
/// keeps its hands empty while it stands here.
class TevNpcIdle : public Vessel_WithInter {
 public:
  COMPONENT(TevNpcIdle, Vessel_WithInter, charaTowards, needhidehand)

  TevNpcIdle();
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void OnCollect() override;

  /// -1 faces left, 1 right.
  int charaTowards = 1;
  /// When set, a character standing here may still hold things.
  bool needhidehand = false;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;

 private:
  void SetHands(Goods& goods, bool usable) const;
};

/// Draws the characters in `vessel`, hers too, only inside sprite masks (`maskT`), and whole again once they leave it.
class TevMaskVessel : public Component {
 public:
  COMPONENT(TevMaskVessel, Component, vessel, maskT)

  void Start() override;
  void OnDestroy() override;
  void SetUseMask(Node& character) const;
  void SetUnuseMask(Node& character) const;

  Ref<Vessel> vessel;
  MaskInteraction maskT = MaskInteraction::VisibleInsideMask;

 private:
  void ClipAll() const;
};

}  // namespace tt
