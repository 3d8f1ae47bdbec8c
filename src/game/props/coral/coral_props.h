#pragma once

// The coral clothing store's own props: the register where a townsperson plays the cashier, the fish that darts off
// when tapped, and the card terminal that prints a coral ticket.

#include "engine/tween/tween.h"
#include "game/props/inter_vessel.h"
#include "game/props/tap_spine.h"
#include "game/props/till.h"

namespace tt {

/// The register. One of the townsfolk put behind it turns to the shop floor and is offered the cashier's motions;
/// the player's own characters and babies just stand there.
class CCS_Cashier : public Vessel_WithInter {
 public:
  COMPONENT(CCS_Cashier, Vessel_WithInter)

  CCS_Cashier() { interType = InterType::cashRegister; }

 protected:
  void OnChildAdded(Goods& goods) override;
};

/// A fish that darts away when tapped and swims back a few seconds later. It takes no tap while it is away.
class CCS_ClickChangeSpineState : public ClickChangeSpineState {
 public:
  COMPONENT(CCS_ClickChangeSpineState, ClickChangeSpineState)

  /// How far it darts, in the fish's parent's space, and how long each way takes.
  static constexpr Vec3 kDart{-1.1f, -1.1f, 0};
  static constexpr float kDartSeconds = 0.3f;
  /// How long it stays away, a random time between these.
  static constexpr float kAwayMinSeconds = 2.5f, kAwayMaxSeconds = 3.5f;

  void Start() override;
  void HandleEvent(TrackEntry& entry) override;

  Vec3 initFishPos{};

 private:
  Tween dart;
};

/// The card terminal: a tap prints a coral ticket, as the tills print theirs.
class CCS_PosJi : public SeabedMarket_PosJi {
 public:
  COMPONENT(CCS_PosJi, SeabedMarket_PosJi)

  static constexpr int kCoralTicketId = 24000;

  CCS_PosJi() { ticketId = kCoralTicketId; }
};

}  // namespace tt
