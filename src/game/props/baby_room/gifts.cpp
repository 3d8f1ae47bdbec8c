/*
 * Three props that hand things out or let them go: a dispenser, a surprise box and a towel. The
 * dispenser keeps one locked box as its first child; a tap moves that box to the room and lets it
 * fall, and timers then unlock it and make the next. The surprise box puts a toy in its own place
 * and bins itself. The towel switches between held and resting as fingers and hand slots take and
 * release it, and sheds what lies on it when held.
 */
#include "game/props/baby_room/gifts.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/baby_room/triggers.h"
#include "game/shell/platform.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BabyRoom_Btn_DropBox);
DEFINE_TYPE(BabyRoom_Toy_OpenBox);
DEFINE_TYPE(BabyRoom_Maojin);
DEFINE_TYPE(BabyRoom_Ho_Toy);
DEFINE_TYPE(BabyRoom_Toy_withInter);

namespace {

constexpr std::string_view kSurprisePiece = "BabyRoomPiece4";
constexpr float kFallShare = 0.5f;

int Draw(const IdRange& range) { return Random::Range(range.x, range.y); }

}  // namespace

// The gift dispenser

void BabyRoom_Btn_DropBox::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::ApplyRoomData_Done, this, &BabyRoom_Btn_DropBox::CheckFunc);
}

void BabyRoom_Btn_DropBox::OnDele() { EventManager::UnRegister(EventID::ApplyRoomData_Done, this); }

void BabyRoom_Btn_DropBox::OnEnable() {
  Base::OnEnable();
  if (const Ref<Goods> box = Box()) Lock(*box, true);
}

// The first child stands for the waiting box, so nothing else may come before it under this node.
Ref<Goods> BabyRoom_Btn_DropBox::Box() const { return node().ChildCount() ? node().Child(0).Get<Goods>() : nullptr; }

void BabyRoom_Btn_DropBox::Lock(Goods& box, bool locked) {
  // Cleared on unlocking as well as on locking, so a box that has been dropped keeps it false.
  box.canRebuild = false;
  if (const Ref<BoxCollider> collider = box.node().Get<BoxCollider>()) collider->SetEnabled(!locked);
}

// After a build: the saved box back at the mouth of the dispenser, or a new one.
void BabyRoom_Btn_DropBox::CheckFunc() {
  if (!node().ActiveInHierarchy()) return;
  const Ref<Goods> box = Box();
  if (!box) return CreateNew();
  Lock(*box, true);
  box->SetLocalPos(Vec3(0));
  box->SetLocalAngle(Vec3(0));
}

void BabyRoom_Btn_DropBox::CreateNew() {
  const Ref<Goods> box = SpawnManager::CreateObject(Draw(boxIds), node()).Get<Goods>();
  // After a failure the dispenser stays empty and taps drop nothing, until CheckFunc tries again
  // after a later build.
  if (!box) return Log::Error("the gift dispenser could not make a box from {} to {}", boxIds.x, boxIds.y);
  box->SetLocalPos(Vec3(0));
  box->SetLocalAngle(Vec3(0));
  Lock(*box, true);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_food_white, {}, box->pos());
}

// Time grows with the square root of the height: a drop of 4 takes 2 * 0.5 = 1 second, and a floor
// above the box gives 0.
float BabyRoom_Btn_DropBox::FallSeconds(float height) { return std::sqrt(std::max(height, 0.f)) * kFallShare; }

void BabyRoom_Btn_DropBox::BtnClickFunc() {
  const double now = Time::Now();
  if (now - lstTime < kTapSeconds) return;
  lstTime = now;
  const Ref<Goods> box = Box();
  if (!box) return;
  Platform::LogEvent(BabyArgs::times_zlwh);

  // Leaving this node is what empties the dispenser: Box() finds nothing until the refill, so taps
  // in between do nothing.
  box->node().SetParent(MyGlobal::activeRoom_Tf());
  // With no tran_dropPos the box's own height is the floor, and the fall takes no time.
  const float floorY = tran_dropPos ? tran_dropPos->Position().y : box->pos().y;
  const float fall = FallSeconds(box->pos().y - floorY);
  box->move_Tween =
      Tweens::Move(box->node(), {box->pos().x, floorY, 0}, fall).SetEase(Ease::OutBounce).OnComplete(box.get(), [box] {
        box->HitVessel();
      });
  // Both timers start at the tap, so the fall is added to each delay. The box is checked again
  // because it may be gone by then.
  unlock = Tweens::After(*this, fall + kUnlockDelay, [box] {
    if (box) Lock(*box, false);
  });
  refill = Tweens::After(*this, fall + kRefillDelay, [this] { CreateNew(); });
}

// The surprise box

void BabyRoom_Toy_OpenBox::Start() {
  Base::Start();
  onTouchClick.Add(this, &BabyRoom_Toy_OpenBox::TouchClickFunc);
}

// A toy that could not be made leaves the box shut: the player can try again, and nothing is thrown away for nothing.
void BabyRoom_Toy_OpenBox::TouchClickFunc() {
  const double now = Time::Now();
  if (now - lstT < kTapSeconds) return;
  // Set before the toy is made, so a failed try also holds off the next tap for kTapSeconds.
  lstT = now;
  const int id = Draw(createObjId);
  const Ref<Goods> toy = SpawnManager::CreateObject(id, node().Parent(), pos()).Get<Goods>();
  if (!toy) return Log::Error("the surprise box could not make toy {}", id);
  DontDestory::CollectFurniturePiece(std::string(kSurprisePiece), pos());
  toy->DropInGroundLine(Vec2(toy->pos()));
  toy->canRebuild = false;
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_food_white, {}, toy->pos());
  // Comes last, because the steps above still use this box's parent and position.
  InTrash();
}

// The towel

void BabyRoom_Maojin::Start() {
  Base::Start();
  sr = node().Get<SpriteRenderer>();
  // The resting picture is whatever the sprite shows at this moment, and Rested puts it back.
  if (sr) normalSp = sr->sprite;
  onTouchDown.Add(this, &BabyRoom_Maojin::Held);
  // A finger that lets go while the towel is in a character's hand leaves it held.
  onTouchUp.Add(this, [this] {
    if (!parentVessel.Is<CharaHandVessel>()) Rested();
  });
  onInVessel.Add(this, [this](Vessel& vessel) {
    if (Ref(vessel).Is<CharaHandVessel>()) Held();
  });
  // The counterpart of the touch-up rule: a towel pulled from a hand by a finger stays held until
  // that finger lifts.
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (Ref(vessel).Is<CharaHandVessel>() && !HasFinger()) Rested();
  });
}

void BabyRoom_Maojin::Held() {
  if (sr && sp_draging) sr->sprite = sp_draging;
  // The vessel is closed before its goods are let go, so each HitVessel below runs with the towel
  // already out of use.
  if (vessel_self) vessel_self->SetVesselCanUse(false);
  DropSelfObj();
}

void BabyRoom_Maojin::Rested() {
  if (sr && normalSp) sr->sprite = normalSp;
  if (vessel_self) vessel_self->SetVesselCanUse(true);
}

void BabyRoom_Maojin::DropSelfObj() {
  if (!vessel_self) return;
  // Walks a copy, last goods first, since taking goods out can change childGoodss during the loop.
  const std::vector<Ref<Goods>> carried = vessel_self->childGoodss;
  for (auto goods = carried.rbegin(); goods != carried.rend(); ++goods) {
    if (!*goods) continue;
    (*goods)->OutVessel(true);
    (*goods)->HitVessel();
  }
}

}  // namespace tt
