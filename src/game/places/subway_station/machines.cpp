/*
 * Runs the station's ticket, capsule and vending machines and the ticket gate. A tap spawns goods
 * at a mark inside the machine, a tween slides them out, and they can be touched once the slide
 * ends. The number of tickets about lives in the save data: the ticket machine raises it, a ticket
 * lowers it in InTrash and then sends an event on which the machine counts its stock again. A held
 * ticket looks for gates by itself and opens the one it stays on.
 */
#include "game/places/subway_station/machines.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/shell/platform.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(CreateTicket);
DEFINE_TYPE(Ticket);
DEFINE_TYPE(DiTie_ZhaJi);
DEFINE_TYPE(GashaponMachine);
DEFINE_TYPE(SnackDispenser);
DEFINE_TYPE(EnableSceneCreate);

namespace {

constexpr float kSlideSeconds = 0.5f;

// A reference into the save data, so a change made through it is a change to what is saved.
int& TicketsAbout() { return SaveManager::DataInfo().TicketIndex; }

/// A thing that a machine has just made: it comes out of nowhere and never comes back.
Goods& Made(int id, Node& parent, Vec3 at) {
  Goods& goods = *SpawnManager::CreateObject(id, parent, at).Get<Goods>();
  goods.SetPos(at);
  goods.SetLocalScale(Vec3(1));
  goods.canRebuild = false;
  return goods;
}

/// The same, out of reach only on its way out: left in the middle of it, it is saved as one that can be touched.
Goods& MadeOnItsWay(int id, Node& parent, Vec3 at) {
  Goods& goods = Made(id, parent, at);
  goods.LockTouch();
  return goods;
}

void SetMask(Goods& goods, MaskInteraction mask) {
  for (const Ref<SpriteRenderer>& picture : goods.node().GetAllBelow<SpriteRenderer>(Search::All)) {
    picture->maskInteraction = mask;
  }
}

}  // namespace

// The ticket machine

void CreateTicket::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] { CreateObj(); });
  // The saved count may already be at the limit when the place opens.
  ShowStock();
  EventManager::Register(EventID::Ticket_onInTrash, this, &CreateTicket::ResetSR);
}

void CreateTicket::OnDestroy() { EventManager::UnRegister(EventID::Ticket_onInTrash, this); }

void CreateTicket::ShowStock() {
  const bool isSoldOut = TicketsAbout() >= kTicketLimit;
  // Hidden by scale, so the node stays active. The twentieth ticket brings the scale to 0 and
  // shows the sign; one ticket binned makes it 19 and reverses both.
  node().SetLocalScale(Vec3(isSoldOut ? 0 : 1));
  if (noItem) noItem->SetActive(isSoldOut);
}

void CreateTicket::ResetSR() { ShowStock(); }

void CreateTicket::CreateObj() {
  if (CreateItem || TicketsAbout() >= kTicketLimit) return;
  if (!FireBaseName.empty()) Platform::LogEvent(FireBaseName);
  ++TicketsAbout();
  ShowStock();
  PlaySound(SoundType::ditie_qupiao);
  CreateObj(CreateId);
}

// Neither checks the limit nor counts the ticket; the overload without arguments does both before
// it calls this one.
void CreateTicket::CreateObj(int id) {
  // Hung from the button's parent, because the twentieth tap has just scaled the button to zero
  // and a child would shrink with it.
  Goods& ticket = MadeOnItsWay(id, *node().Parent(), StartPos->Position());
  Tweens::Move(ticket.node(), EndPos->Position(), kSlideSeconds).OnComplete(&ticket, [&ticket] {
    ticket.UnlockTouch();
  });
}

// The ticket

void Ticket::TouchDown() {
  Base::TouchDown();
  StartRoutine(AddWater(), "scan");
}

void Ticket::TouchUp() {
  Base::TouchUp();
  StopRoutine("scan");
}

void Ticket::InTrash() {
  // However it goes for good (a bin, a bag that is thrown away, a character who leaves with it), it is no longer about.
  TicketsAbout() = std::max(0, TicketsAbout() - 1);
  Base::InTrash();
  // Sent after the count is lowered, since the machine reads the count while handling it.
  EventManager::Send(EventID::Ticket_onInTrash);
}

// Compares samples taken half a second apart and opens a gate found in two running. A ticket that
// reaches the gate 0.2 s after the touch is missed at 0, seen at 0.5 and opens it at 1.0. The loop
// has no end of its own: TouchUp stops it by the name "scan".
Task Ticket::AddWater() {
  constexpr float kSampleSeconds = 0.5f;
  std::vector<Ref<DiTie_ZhaJi>> before = HitSth::HitSthOnDrag<DiTie_ZhaJi>(*this_Coll2D());
  for (;;) {
    co_await Seconds(kSampleSeconds);
    std::vector<Ref<DiTie_ZhaJi>> now = HitSth::HitSthOnDrag<DiTie_ZhaJi>(*this_Coll2D());
    for (const Ref<DiTie_ZhaJi>& gate : now) {
      if (std::ranges::count(before, gate) > 0) gate->OpenDoor();
    }
    before = std::move(now);
  }
}

// The gate

void DiTie_ZhaJi::Start() {
  skeletonAni = node().GetBelow<Skeleton>();
  if (!this_Coll2D) this_Coll2D = node().Get<Collider>();
}

void DiTie_ZhaJi::OpenDoor() {
  // A ticket that stays on the gate calls this at every sample, so calls during a cycle must be
  // dropped.
  if (CanOpen) return;
  CanOpen = true;
  StartRoutine(Cycle());
}

// The opening and closing animations are awaited, the resting ones are left running. Without a
// skeleton the sounds and the 1.5 s wait still run, and CanOpen is still cleared.
Task DiTie_ZhaJi::Cycle() {
  constexpr float kOpenSeconds = 1.5f;
  PlaySound(SoundType::ditie_OpenZhaJi);
  if (skeletonAni) co_await skeletonAni->Play("kai");
  if (skeletonAni) skeletonAni->Play("moren2");
  co_await Seconds(kOpenSeconds);
  PlaySound(SoundType::ditie_CloseZhaJi);
  if (skeletonAni) co_await skeletonAni->Play("guan");
  if (skeletonAni) skeletonAni->Play("moren");
  CanOpen = false;
}

// The capsule machine

void GashaponMachine::Start() {
  collButton->onTouchClick.Add(this, &GashaponMachine::OnClick);
  skeletonAni = node().GetBelow<Skeleton>();
}

void GashaponMachine::OnClick() {
  if (!collButton->canClick) return;
  Platform::LogEvent("地铁扭蛋机的点击次数");
  PlaySound(SoundType::ditie_niudanji);
  // Stays off through Crank and the capsule's roll; CreateItem turns it on again, so one capsule
  // is on its way at a time.
  collButton->canClick = false;
  StartRoutine(Crank());
}

Task GashaponMachine::Crank() {
  if (skeletonAni) co_await skeletonAni->Play("dian");
  if (skeletonAni) skeletonAni->Play("moren");
  co_await CreateItem(NewItem());
}

Goods& GashaponMachine::NewItem() {
  // The kind picks both the id and the starting mark: with the default createID, kind 4 makes
  // 18037 and starts it at child 4. The node's first eleven children must therefore be the marks,
  // in the order of the ids.
  const int kind = Random::Range(0, kCapsuleKinds);
  Goods& capsule = MadeOnItsWay(createID + kind, node(), node().Child(kind).Position());
  // It is seen only once it has left the dome, until a finger first takes it.
  SetMask(capsule, MaskInteraction::VisibleOutsideMask);
  capsule.onTouchDown.Add(&capsule, [&capsule] { ResetMask(capsule); });
  goods1 = capsule;
  return capsule;
}

Task GashaponMachine::CreateItem(Ref<Goods> item) {
  constexpr float kDropSeconds = 0.5f, kRollSeconds = 0.25f;
  co_await Tweens::Move(item->node(), endPos1->Position(), kDropSeconds);
  // The capsule may be gone after each wait, so the reference is tested again; the button is freed
  // either way.
  if (item) co_await Tweens::Move(item->node(), endPos2->Position(), kRollSeconds);
  if (item) item->UnlockTouch();
  collButton->canClick = true;
}

void GashaponMachine::ResetMask(Goods& capsule) {
  SetMask(capsule, MaskInteraction::None);
  // Removes the handler that made this call, so later touches leave the mask alone.
  capsule.onTouchDown.RemoveAll(&capsule);
}

// The vending machine

void SnackDispenser::OnChildAdd(Goods& goods) {
  goods.SetCanTouch(true);
  CloseItem->SetActive(false);
  OpenItem->SetActive(true);
}

void SnackDispenser::CloseDoor() {
  CloseItem->SetActive(true);
  OpenItem->SetActive(false);
}

Node& EnableSceneCreate::Holder() const { return holder ? *holder : node(); }

void EnableSceneCreate::Start() {
  Base::Start();
  if (Holder().ChildCount() > 0) {
    toys = Holder().GetBelow<Goods>();
  } else {
    CreateObj(CreateID);
  }
  snackDispenser = node().GetAbove<SnackDispenser>();
  onTouchClick.Add(this, &EnableSceneCreate::OnClick);
  // Until this is set OnEnable does nothing, which leaves the first filling to Start.
  isState = true;
}

void EnableSceneCreate::OnEnable() {
  // A dropped snack stays under the holder until it is taken away, and until then the slot is not
  // filled again.
  if (isState && Holder().ChildCount() == 0) CreateObj(CreateID);
}

void EnableSceneCreate::CreateObj(int id) {
  constexpr float kSnackScale = 0.9f, kSmallScale = 0.7f;
  Goods& snack = Made(id, Holder(), node().Position());
  snack.SetCanTouch(false);
  // Replaces the scale of 1 that Made has set: 0.9 as a rule, 0.7 * 0.9 = 0.63 for a small one.
  snack.SetLocalScale(Vec3(ResetScale ? kSmallScale * kSnackScale : kSnackScale));
  if (const Ref<Food> food = snack.node().Get<Food>(); food && isPackpaing) food->isPackaging = true;
  toys = snack;
}

void EnableSceneCreate::OnClick() {
  if (Holder().ChildCount() == 0 || !toys || !toys->node().IsInside(Holder())) return;
  Platform::LogEvent("地铁自动售货机的点击次数");
  PlaySound(SoundType::ditie_zidongshouhuoji);
  // Emptying toys at once makes further taps do nothing while the snack falls and after, until
  // CreateObj fills the slot.
  const Ref<Goods> snack = std::exchange(toys, nullptr);
  Tweens::MoveY(snack->node(), snackDispenser->EndPos->Position().y, kSlideSeconds).OnComplete(this, [this, snack] {
    if (!snack) return;
    snackDispenser->OnChildAdd(*snack);
    // Only the first touch shuts the flap: a snack that was dropped before and is touched again leaves it be.
    snack->onTouchDown.Add(snack.get(), [tray = snackDispenser, snack] {
      if (tray) tray->CloseDoor();
      snack->onTouchDown.RemoveAll(snack.get());
    });
  });
}

}  // namespace tt
