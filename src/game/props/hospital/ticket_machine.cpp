#include "game/props/hospital/ticket_machine.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(XiaoPiaoToy);
DEFINE_TYPE(XiaoPiaoJi);

namespace {

/// The screens slide in from this far right, and out this far left.
constexpr float kScreenAside = 2;
constexpr float kScreenSeconds = 0.5f;
/// A new ticket starts this far above the slot, and drops to it.
constexpr float kTicketAbove = 1;
constexpr float kDropSeconds = 0.5f;
/// Then it slides up to this far to either side.
constexpr float kSlideReach = 1;
constexpr float kSlideSeconds = 0.3f;

void SetLocalX(Node& node, float x) {
  Vec3 at = node.LocalPosition();
  at.x = x;
  node.SetLocalPosition(at);
}

}  // namespace

// The ticket

void XiaoPiaoToy::GiveBack() {
  if (!std::exchange(isCounted, false)) return;
  ++XiaoPiaoJi::Budget();
}

void XiaoPiaoToy::InTrash() {
  Base::InTrash();
  GiveBack();
}

// A ticket is never saved, so one that is parked or destroyed with its place is gone for good: it gives its ticket back
// as one put in the bin does, or after forty the machine would print no more for the rest of the run.
void XiaoPiaoToy::OnCollect() {
  GiveBack();
  Base::OnCollect();
}

void XiaoPiaoToy::OnDele() {
  GiveBack();
  Base::OnDele();
}

// The machine

int& XiaoPiaoJi::Budget() { return DontDestory::Instance().xiaoPiaoNum; }

void XiaoPiaoJi::Start() {
  Base::Start();
  canClick = true;
  for (size_t i = 0; i < pingArr.size(); ++i) {
    if (pingArr[i]) SetLocalX(*pingArr[i], i == 0 ? 0 : kScreenAside);
  }
  onTouchClick.Add(this, &XiaoPiaoJi::Print);
  if (pingBtn) pingBtn->onTouchClick.Add(this, &XiaoPiaoJi::NextScreen);
}

void XiaoPiaoJi::Print() {
  if (Budget() < 1 || !xiaoPiaoPos || xpIDs.empty()) return;
  const int kind = xpIDs[static_cast<size_t>(showIndex) % xpIDs.size()];
  const Vec3 start = xiaoPiaoPos->Position() + Vec3(0, kTicketAbove, 0);
  const Ref<XiaoPiaoToy> ticket = SpawnManager::CreateObject_Temp(kind, xiaoPiaoPos, start).Get<XiaoPiaoToy>();
  if (!ticket) return Log::Error("ticket kind {} is no ticket", kind);
  --Budget();
  ticket->MarkPrinted();
  canClick = false;
  PlaySound_3D(SoundType::quhaoji, pos());
  DropOut(*ticket);
}

void XiaoPiaoJi::DropOut(XiaoPiaoToy& ticket) {
  ticket.canRebuild = false;
  ticket.LockTouch();
  Tweens::Kill(ticket.node());
  Tweens::LocalMoveY(ticket.node(), 0, kDropSeconds).OnComplete(this, [this, ticket = Ref(ticket)] {
    canClick = true;
    if (!ticket) return;
    const float aside = Random::Range(-kSlideReach, kSlideReach);
    Tweens::LocalMoveX(ticket->node(), aside, kSlideSeconds).OnComplete(ticket.get(), [ticket] {
      ticket->UnlockTouch();
      ticket->DropInGroundLine(Vec2(ticket->pos()));
    });
  });
}

void XiaoPiaoJi::NextScreen() {
  if (pingArr.empty() || !pingBtn) return;
  pingBtn->canClick = false;
  const size_t count = pingArr.size();
  const size_t leaving = static_cast<size_t>(showIndex) % count;
  showIndex = static_cast<int>((leaving + 1) % count);
  if (const Ref<Node> old = pingArr[leaving]) {
    Tweens::Kill(*old);
    Tweens::LocalMoveX(*old, -kScreenAside, kScreenSeconds);
  }
  const Ref<Node> shown = pingArr[static_cast<size_t>(showIndex)];
  if (!shown) {
    pingBtn->canClick = true;
    return;
  }
  Tweens::Kill(*shown);
  SetLocalX(*shown, kScreenAside);
  Tweens::LocalMoveX(*shown, 0, kScreenSeconds).OnComplete(this, [this] {
    if (pingBtn) pingBtn->canClick = true;
  });
}

}  // namespace tt
