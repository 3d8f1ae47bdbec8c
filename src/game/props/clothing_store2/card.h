#pragma once

// Paying at the second clothes shop's till: the bank card held still on the card reader, or a toy card dropped into
// the till's slot, makes the till print a ticket.

#include "engine/tasks/task.h"
#include "game/props/inter_toy.h"
#include "game/touch/drag_hit_tar.h"
#include "game/vessels/vessel.h"

namespace tt {

class cs2_PosJi;

/// The bank card. While a finger holds it, it looks every half second at the readers under it, and a reader that it
/// lay on at two looks in a row is asked for a ticket: a card swept across does nothing.
class cs2_VisaCark : public InterToy {
 public:
  COMPONENT(cs2_VisaCark, InterToy)

  static constexpr float kSampleSeconds = 0.5f;

  void TouchDown() override;
  void TouchUp() override;
  virtual Task AddWater();
};

/// The card reader, which asks its till for a ticket at most once in 2.5 s.
class cs2_VisaCarkCheck : public Component, public IDragHitTar {
 public:
  COMPONENT(cs2_VisaCarkCheck, Component, _comp)
  METHODS(CreateTicket)

  static constexpr float kTicketGapSeconds = 2.5f;

  void CreateTicket();

  Ref<cs2_PosJi> _comp;
  double lstTicket = -1e9;
};

/// The till's slot for a toy card. Offered one, it has the till print a ticket and takes the card; it takes nothing
/// else.
class Cs2_PosJiVessel : public Vessel {
 public:
  COMPONENT(Cs2_PosJiVessel, Vessel)

  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
