/*
 * Takes one ticket at a time into a slot and uses it up, while a mouth widens for a held one.
 * `HowDoInVessel` closes the slot and starts `DrawIn`, which ends by trashing the ticket, making
 * the slot usable again and opening the shelf. The mouth works apart from this, frame by frame,
 * from the held touch items alone.
 */
#include "game/props/theater/ticket_checker.h"

#include <cmath>

#include "game/core/enums/effect_base_id_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/open_close.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(TevTicket);
DEFINE_TYPE(TevTicketVessel);
DEFINE_TYPE(TevJianPiao);

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr auto kUsedEffect = static_cast<EffectBaseIdType>(2006);
/// Nearer than this in x and in y, a held ticket opens the mouth.
constexpr float kNearUnits = 5;
constexpr float kWideScale = 1.5f, kRestScale = 1, kMouthSeconds = 0.7f;

}  // namespace

// The slot

void TevTicketVessel::OnDestroy() { drawing.Stop(); }

bool TevTicketVessel::CanInVessel(Goods& goods) {
  return canuse && goods.node().Get<TevTicket>() && Base::CanInVessel(goods);
}

void TevTicketVessel::HowDoInVessel(Goods& goods, Vec3) {
  canuse = false;
  drawing = StartRoutine(DrawIn(&goods));
}

Task TevTicketVessel::DrawIn(Ref<Goods> ticket) {
  ticket->LockTouch();
  if (start) {
    // The move isn't awaited: it lasts the same 0.5 s as the turn that follows, so one wait covers
    // both. With the shrinking below, a ticket takes one second in all.
    Tweens::Move(ticket->node(), start->Position(), kStepSeconds);
    co_await Tweens::LocalRotate(ticket->node(), Vec3(0, 0, angle), kStepSeconds);
  }
  // It goes into the slot shrinking away, where a mask would cut it off at the slot's edge.
  if (!ticket) co_return;
  if (end) Tweens::Move(ticket->node(), end->Position(), kStepSeconds);
  co_await Tweens::Scale(ticket->node(), Vec3(0.1f), kStepSeconds);
  if (!ticket) co_return;
  ticket->UnlockTouch();
  ticket->InTrash();
  SpawnManager::CreatEffect(kUsedEffect, MyGlobal::Instance().node(), node().Position());
  MyFlurry::LogEvent("剧院检票机投票的次数");
  canuse = true;
  if (openCloseShelf) openCloseShelf->ChangeState(true, false);
}

// The mouth

void TevJianPiao::Update() {
  // A change of scale under way is left to finish, so it isn't restarted at each frame; the target
  // is chosen afresh afterwards.
  if (!mause || scaling) return;
  float target = kRestScale;
  for (const Ref<ITouchItem>& held : TouchFrame::Instance().pressedTouchItems) {
    const Ref<Component> item = held.As<Component>();
    if (!item || !item->node().Get<TevTicket>()) continue;
    const Vec3 gap = item->node().Position() - mause->Position();
    // Near means within a square, not a circle: a gap of (5, -5) opens the mouth and one of (0, 6)
    // doesn't.
    if (std::abs(gap.x) <= kNearUnits && std::abs(gap.y) <= kNearUnits) target = kWideScale;
  }
  if (std::abs(mause->LocalScale().x - target) > 1e-3f) ScaleTo(target);
}

void TevJianPiao::ScaleTo(float scale) {
  scaling.Kill();
  scaling = Tweens::Scale(*mause, Vec3(scale), kMouthSeconds).SetEase(Ease::Linear);
}

}  // namespace tt
