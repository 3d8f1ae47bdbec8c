#pragma once

// The ticket tills of the shops: a tap prints a paper ticket, which slides out of the slot and is then a toy like any
// other. The market's till and the second clothes shop's are the same machine under two names.

#include "engine/tween/tween.h"
#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// A printed ticket. Until it is first touched it shows only outside the till's slot mask, so that it seems to come
/// out of the slot; from then on it shows whole.
class SeabedMarket_PosJiPiao : public Toys {
 public:
  COMPONENT(SeabedMarket_PosJiPiao, Toys)
  void Start() override;

 private:
  void ShowWhole();
};

/// A till. Every tap prints one more ticket; there is no wait, and several may slide at once. Each ticket is saved
/// with the place, so a child tapping away would pile up hundreds of saved things: once the place holds
/// `kMostTickets`, the till only gives a jolly shudder until some are taken elsewhere.
class SeabedMarket_PosJi : public MyCollButton {
 public:
  COMPONENT(SeabedMarket_PosJi, MyCollButton)
  METHODS(OnClick)

  /// The goods that the shops' tills print.
  static constexpr int kTicketId = 15037;
  /// The tickets that a place may hold, wherever in it they lie: more than a child can play with in one go.
  static constexpr int kMostTickets = 12;

  void Start() override;
  /// Prints a ticket. The card slot of the clothes shop calls it too.
  void OnClick();

 private:
  void Shudder();

 protected:
  /// The goods that this one prints.
  int ticketId = kTicketId;

 private:
  Vec3 restScale{1};
  Tween shudder;
};

/// The second clothes shop's till, which its bank card also works.
class cs2_PosJi : public SeabedMarket_PosJi {
 public:
  COMPONENT(cs2_PosJi, SeabedMarket_PosJi)
};

}  // namespace tt
