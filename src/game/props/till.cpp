#include "game/props/till.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(SeabedMarket_PosJiPiao);
DEFINE_TYPE(SeabedMarket_PosJi);
DEFINE_TYPE(cs2_PosJi);

namespace {

/// A new ticket starts just inside the slot, in the till's own space, and slides down out of it.
constexpr Vec3 kTicketStart{0, 0.179f, 0};
constexpr float kTicketOutY = -0.886f;
constexpr float kSlideSeconds = 1;
/// A full till's answer: it squashes and stretches a little, as if it had run out of paper.
constexpr Vec3 kShudder{0.08f, -0.08f, 0};
constexpr float kShudderSeconds = 0.4f;
constexpr int kShudderVibrato = 6;

int TicketsInPlace() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  return place ? static_cast<int>(place->GetAllBelow<SeabedMarket_PosJiPiao>(Search::All).size()) : 0;
}

void SetMasking(Toys& ticket, MaskInteraction masking) {
  if (const Ref<SpriteRenderer> picture = ticket.node().Get<SpriteRenderer>()) picture->maskInteraction = masking;
}

}  // namespace

// The ticket

void SeabedMarket_PosJiPiao::Start() {
  Base::Start();
  onTouchDown.Add(this, &SeabedMarket_PosJiPiao::ShowWhole);
}

void SeabedMarket_PosJiPiao::ShowWhole() { SetMasking(*this, MaskInteraction::None); }

// The till

void SeabedMarket_PosJi::Start() {
  Base::Start();
  restScale = node().LocalScale();
  onTouchClick.Add(this, &SeabedMarket_PosJi::OnClick);
}

void SeabedMarket_PosJi::Shudder() {
  shudder.Kill();
  node().SetLocalScale(restScale);
  shudder = Tweens::PunchScale(node(), restScale * kShudder, kShudderSeconds, kShudderVibrato);
}

void SeabedMarket_PosJi::OnClick() {
  if (TicketsInPlace() >= kMostTickets) return Shudder();
  const Ref<Toys> ticket = SpawnManager::CreateObject(ticketId, node(), pos(), Vec3(0)).Get<Toys>();
  if (!ticket) return Log::Error("goods {} is no ticket", ticketId);
  SetMasking(*ticket, MaskInteraction::VisibleOutsideMask);
  // The lock, not the saved switch: a player who leaves while it slides finds the ticket lying loose, and usable,
  // when she comes back.
  ticket->LockTouch();
  ticket->SetLocalPos(kTicketStart);
  ticket->SetLocalAngle(Vec3(0));
  // Through the ticket's own slot, so that a save in the middle of the slide finds it where the slide ends.
  ticket->moveY_Tween =
      Tweens::LocalMoveY(ticket->node(), kTicketOutY, kSlideSeconds).OnComplete(ticket.get(), [ticket] {
        if (ticket) ticket->UnlockTouch();
      });
}

}  // namespace tt
