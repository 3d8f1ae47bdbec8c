#include "game/props/beauty/counter.h"

#include <string>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/text/text_renderer.h"
#include "game/characters/baby.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/pets.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(TevPrintPaper);
DEFINE_TYPE(TevSaoMiaoYi);
DEFINE_TYPE(TevSaoMiaoPaper);
DEFINE_TYPE(TevSaoMiaoVessel);
DEFINE_TYPE(Tevpos);

namespace {

constexpr int kPuffEffect = 2004;
constexpr int kSparkleEffect = 2013;
constexpr Vec3 kPrinterShake{0.5f, 0.2f, 1};
constexpr int kShakeVibrato = 10;
constexpr float kBeamPunch = 0.3f;

/// Newly printed paper lands in whatever lies below where it comes out.
void Drop(int id, Ref<Node> parent, Vec3 at) {
  if (id == 0) return;
  const Ref<Goods> goods = SpawnManager::CreateObject(id, parent, at).Get<Goods>();
  if (!goods) return Log::Error("goods {} is no paper", id);
  goods->SetPos(at);
  goods->HitVessel();
}

/// Where a mark is, in the space of the goods' parent: the goods' move slot records local ends, so that a save made
/// in the middle of a ride finds it where the ride ends.
Vec3 InParentOf(Goods& goods, const Node& mark) {
  const Ref<Node> parent = goods.node().Parent();
  return parent ? parent->ToLocal(mark.Position()) : mark.Position();
}

}  // namespace

// The printer

void TevPrintPaper::Start() {
  if (collButton) collButton->onTouchClick.Add(this, &TevPrintPaper::TouchClick);
  if (numbers) numbers->SetActive(false);
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &TevPrintPaper::SaveRoomData_BeforeB);
}

void TevPrintPaper::OnDestroy() {
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  if (collButton) collButton->onTouchClick.Remove(this, &TevPrintPaper::TouchClick);
  ticketMove.Kill();
  tweener.Kill();
  numbert.Kill();
}

void TevPrintPaper::ShowNumber() {
  needshow = true;
  if (eyes) eyes->SetActive(false);
  for (const Ref<TextRenderer>& digit : textMeshes) {
    if (digit) digit->SetText(std::to_string(Random::Range(0, 10)));
  }
  if (!numbers) return;
  numbers->SetActive(true);
  numbers->SetLocalScale(Vec3(0));
  numbert.Kill();
  numbert = Tweens::Scale(*numbers, 1, kNumbersInSeconds).OnComplete(this, [this] {
    // A second tween to the same scale only holds the digits on the screen a while.
    numbert = Tweens::Scale(*numbers, 1, kNumbersHoldSeconds).OnComplete(this, [this] {
      numbers->SetActive(false);
      if (eyes) eyes->SetActive(true);
    });
  });
}

void TevPrintPaper::TouchClick() {
  if (iscreating) return;
  if (needshow) {
    iscreating = true;
    ticketMove.Kill();
    if (!paper || !up || !down) return FinishTicket();
    PlaySound(SoundType::paper);
    paper->SetPosition(up->Position());
    ticketMove = Tweens::Move(*paper, down->Position(), kPrintSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
      FinishTicket();
    });
    return;
  }
  if (tweener.IsPlaying()) return;
  node().SetLocalScale(Vec3(1));
  tweener = Tweens::ShakeScale(node(), kPrinterShake, kShakeSeconds, kShakeVibrato).SetEase(Ease::Linear);
}

void TevPrintPaper::FinishTicket() {
  ticketMove.Kill();
  const Vec3 at = down ? down->Position() : node().Position();
  if (paper && up) paper->SetPosition(up->Position());
  SpawnManager::CreateObject_Temp(kPuffEffect, MyGlobal::activeRoom_Tf(), at);
  Drop(createid, Ref<Node>(&node()), at);
  needshow = false;
  iscreating = false;
}

// A ticket on its way out when the place is saved is put out at once, so that it is in the saved place; and it is put
// out only once, where it would have landed, so that a save made without leaving (the decoration board makes one)
// does not print a second one when the slide ends.
void TevPrintPaper::SaveRoomData_BeforeB() {
  if (createid != 0 && iscreating) FinishTicket();
}

// The hand scanner

void TevSaoMiaoYi::Update() {
  if (isplay) return;
  for (const Ref<ITouchItem>& item : TouchFrame::Instance().pressedTouchItems) {
    Goods* goods = dynamic_cast<Goods*>(item.get());
    if (!goods || goods->IsCharacter() || goods->node().Get<Ho_Baby>() || goods->node().Get<Ho_Pet>()) continue;
    if (IsHeldAgainst(*goods)) return Playani();
  }
}

bool TevSaoMiaoYi::IsHeldAgainst(Goods& goods) const {
  const Ref<Collider> own = node().Get<Collider>();
  const Ref<Collider> held = goods.this_Coll2D();
  return own && held && own->Bounds().Overlaps(held->Bounds());
}

void TevSaoMiaoYi::Playani() {
  if (creatPaper) creatPaper->ShowNumber();
  isplay = true;
  PlaySound(SoundType::scanTheCode);
  flash.Kill();
  if (!beam) return Complete();
  beam->SetLocalScale(Vec3(1));
  flash = Tweens::PunchScale(*beam, Vec3(kBeamPunch), kBeamSeconds).OnComplete(this, &TevSaoMiaoYi::Complete);
}

void TevSaoMiaoYi::Complete() { isplay = false; }

// The receipt printer

void TevSaoMiaoPaper::Createpaper() {
  if (!cansaomiao || !paper || !paperend) return;
  cansaomiao = false;
  if (obj && objstart) obj->SetPosition(objstart->Position());
  paper_T.Kill();
  paper_T = Tweens::ScaleY(*paper, 1, kFeedSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    SpawnManager::CreateObject_Temp(kSparkleEffect, {}, paperend->Position());
    Drop(createid, Ref<Node>(&node()), paperend->Position());
    cansaomiao = true;
    paper->SetLocalScale(Vec3(1, 0, 0));
  });
}

// The belt

bool TevSaoMiaoVessel::CanInVessel(Goods& goods) {
  if (ismoving || goods.node().Name().find("paper") != std::string::npos) return false;
  return Base::CanInVessel(goods);
}

int TevSaoMiaoVessel::PriceOf(int baseId) {
  const auto [at, isNew] = allprice.try_emplace(baseId, 0);
  if (isNew) at->second = Random::Range(kLowestPrice, kHighestPrice + 1);
  return at->second;
}

void TevSaoMiaoVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  if (!line1 || !line2 || !left || !middle || !right || !dropright || !dropleft) {
    return Base::HowDoInVessel(goods, dropPos);
  }
  if (textMeshes) {
    textMeshes->SetText(std::to_string(PriceOf(goods.saveEntity().id().baseId)));
    priceT.Kill();
    priceT = Tweens::Scale(textMeshes->node(), kPriceScale, kPriceSeconds);
  }
  if (lightobj) lightobj->SetActive(true);
  // The lock, not the saved switch: what is left riding when the place is saved can be picked up on the next visit.
  goods.LockTouch();
  ismoving = true;
  PlaySound(SoundType::scanTheCode);
  Ref<Goods> rider(&goods);
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), InParentOf(goods, *dropright), kOntoBeltSeconds).OnComplete(this, [this, rider] {
        Ride(rider);
      });
}

void TevSaoMiaoVessel::Ride(Ref<Goods> goods) {
  linet1 = Tweens::Move(*line1, left->Position(), kRideSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    if (textMeshes) priceT = Tweens::Scale(textMeshes->node(), 0, kPriceOutSeconds);
    line1->SetPosition(middle->Position());
    ismoving = false;
  });
  linet2 = Tweens::Move(*line2, middle->Position(), kRideSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    line2->SetPosition(right->Position());
  });
  if (!goods) return;
  goods->move_Tween = Tweens::LocalMove(goods->node(), InParentOf(*goods, *dropleft), kRideSeconds)
                          .SetEase(Ease::Linear)
                          .OnComplete(this, [this, goods] { Arrive(goods); });
}

void TevSaoMiaoVessel::Arrive(Ref<Goods> goods) {
  if (lightobj) lightobj->SetActive(false);
  if (miaoPaper) miaoPaper->Createpaper();
  if (!goods) return;
  goods->UnlockTouch();
  if (!targetvessel) return;
  goods->OutVessel(true);
  targetvessel->InVessel(*goods);
}

// The card terminal

void Tevpos::Start() {
  Base::Start();
  onTouchClick.Add(this, &Tevpos::OnClick);
}

void Tevpos::OnClick() {
  const Ref<Goods> ticket = SpawnManager::CreateObject(kTicketId, Ref<Node>(&node()), Vec3(0), Vec3(0)).Get<Goods>();
  if (!ticket) return Log::Error("goods {} is no ticket", kTicketId);
  // The lock, not the saved switch: a ticket left sliding is loose and usable on the next visit.
  ticket->LockTouch();
  ticket->SetLocalPos(kTicketStart);
  ticket->moveY_Tween =
      Tweens::LocalMoveY(ticket->node(), kTicketOutY, kSlideSeconds).OnComplete(ticket.get(), [ticket] {
        if (ticket) ticket->UnlockTouch();
      });
}

}  // namespace tt
