#pragma once

// The theatre's ticket checker: a ticket dropped in its slot is drawn in and used up, and the barrier opens. Its mouth
// opens wide while a held ticket comes near.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/props/inter_toy.h"
#include "game/vessels/vessel.h"

namespace tt {

class OpenCloseShelf;

/// A ticket. The checker knows it by its class.
class TevTicket : public InterToy {
 public:
  COMPONENT(TevTicket, InterToy)
};

/// The checker's slot: it takes one ticket at a time, draws it in from `start` to `end`, and opens the barrier.
class TevTicketVessel : public Vessel {
 public:
  COMPONENT(TevTicketVessel, Vessel, start, end, angle, canuse, openCloseShelf)

  void OnDestroy() override;
  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  Ref<Node> start, end;
  /// The ticket's turn while it goes in.
  float angle = -90;
  bool canuse = true;
  Ref<OpenCloseShelf> openCloseShelf;

 private:
  Task DrawIn(Ref<Goods> ticket);

  Routine drawing;
};

/// The checker's mouth, `mause`: it grows while a held ticket is near, and shrinks back when it is not.
class TevJianPiao : public Component {
 public:
  COMPONENT(TevJianPiao, Component, mause)

  void Update() override;

  Ref<Node> mause;

 private:
  void ScaleTo(float scale);

  Tween scaling;
};

}  // namespace tt
