/*
 * While the axe is held, a routine looks under its tip on a fixed beat and starts a hole, strikes
 * one already there, or does nothing. A blow takes effect in the callback at the end of the swing,
 * by which time the tip may have moved or the hole gone, so both are tested again there. The hole
 * counts its blows, and the last one opens its vessel and starts the timer. Freezing over and
 * leaving or saving the place both end in Vanish, which acts once.
 */
#include "game/places/ice_field/ice_axe.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(BY_BingHu);
DEFINE_TYPE(BY_bklItem);
DEFINE_TYPE(BY_binggao);

namespace {

// Short enough that the ray works as a test of the point under the tip.
constexpr float kProbeLength = 0.01f;
constexpr const char* kChopEvent = "冰原敲冰面的次数";
constexpr const char* kHoleEvent = "冰原敲出冰坑的次数";

bool Within(Vec2 a, Vec2 b, float reach) { return glm::distance(a, b) <= reach; }

/// The goods lying loose in the place near a point: not carried, not a character, and in no ice hole.
std::vector<Ref<Goods>> LooseGoodsNear(Vec2 point, float reach) {
  std::vector<Ref<Goods>> near;
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return near;
  for (const Ref<Goods>& goods : place->GetAllBelow<Goods>()) {
    if (!goods || goods->IsCharacter() || goods->HasFinger()) continue;
    // Without this, a hole opening beside another would pull out what that one holds.
    if (goods->node().GetAbove<BY_bklItem>()) continue;
    const Vec2 at(goods->node().Position());
    if (std::abs(at.x - point.x) < reach && std::abs(at.y - point.y) < reach) near.push_back(goods);
  }
  return near;
}

}  // namespace

// The lake

bool BY_BingHu::CanPlayClick(Vec2 point) const {
  for (Node* child : node().Children()) {
    const Ref<BoxCollider> box = child->Get<BoxCollider>();
    if (!box || !child->ActiveInHierarchy()) continue;
    // The absolute value keeps a mirrored spot blocking: a box 2 wide at scale -1.5 gives 3, so
    // points less than 3 to either side are refused.
    const Vec2 size = box->size * glm::abs(Vec2(child->WorldScale()));
    const Vec2 at(child->Position());
    if (std::abs(point.x - at.x) < size.x && std::abs(point.y - at.y) < size.y) return false;
  }
  return true;
}

// The hole

void BY_bklItem::InitAll() {
  Base::InitAll();
  // The hole is made when the swing begins, so it stays unseen until StartPlay shows the crack at
  // the swing's end.
  for (int stage = 0; stage <= kOpenStage && stage < node().ChildCount(); ++stage) node().Child(stage).SetActive(false);
  if (const Ref<Node> shuizhu = node().FindDeep("shuizhu")) {
    water = shuizhu->Get<Skeleton>();
    shuizhu->SetLocalScale(Vec3(0));
  }
  MoveItemParent = node().GetBelow<Vessel>(Search::All);
  if (MoveItemParent) MoveItemParent->SetVesselCanUse(false);
  // Holes are never saved: what they hold goes back onto the ice before the place is written, whether it is being
  // left or the game closed.
  EventManager::Register(EventID::StartLoading, this, &BY_bklItem::RemoveItem);
  EventManager::Register(EventID::SaveRoomData_BeforeB, this, &BY_bklItem::RemoveItem);
}

void BY_bklItem::OnDele() {
  EventManager::UnRegister(EventID::StartLoading, this);
  EventManager::UnRegister(EventID::SaveRoomData_BeforeB, this);
  removeTime.Stop();
  meltT.Kill();
  // Whichever way the hole is removed, its contents are let out before the base class takes it
  // down.
  GiveBack();
  Base::OnDele();
}

void BY_bklItem::ShowStage(int stage) {
  for (int each = 0; each <= kOpenStage && each < node().ChildCount(); ++each) {
    node().Child(each).SetActive(each == stage);
  }
}

void BY_bklItem::StartPlay() { ShowStage(0); }

void BY_bklItem::Next() {
  if (isOpen) return;
  // The first crack is count 0, so the next blow makes 1, the deeper crack, and the one after
  // makes 2 and opens the hole.
  ClickCount = std::min(ClickCount + 1, kOpenStage);
  ShowStage(ClickCount);
  if (ClickCount < kOpenStage) return;
  // From here further blows return at the top, so the catch comes up once and blows do not restart
  // the timer.
  isOpen = true;
  MoveVessel();
  ResetTime();
}

void BY_bklItem::MoveVessel() {
  if (!MoveItemParent) return;
  MoveItemParent->SetVesselCanUse(true);
  const Vec3 at = node().Position();
  // The upper bound is left out: a baseid of 100 gives 100 to 109. The catch is made before the
  // search below, so that it can be found lying at the hole and drawn in too.
  SpawnManager::CreateObject(baseid + Random::Range(0, kCatchKinds), node().Parent(), at);
  for (const Ref<Goods>& goods : LooseGoodsNear(Vec2(at), kPullReach)) {
    if (!goods) continue;
    if (goods->parentVessel) goods->OutVessel(true);
    if (MoveItemParent->CanInVessel(*goods)) {
      MoveItemParent->InVessel(*goods, MoveItemParent->node().Position());
    } else {
      goods->HitVessel(Vec2(MoveItemParent->node().Position()));
    }
  }
  if (!water) return;
  water->node().SetLocalScale(Vec3(1));
  water->Play("dian1");
  water->Queue("moren", true);
}

void BY_bklItem::ResetTime() {
  removeTime.Stop();
  const Ref<BY_bklItem> self = this;
  removeTime = StartCoroutine_z(DelayToInvokeDo(
      [self] {
        // The hole may have been removed during the wait, so the reference is tested before use.
        if (self) self->FreezeOver();
      },
      kFreezeSeconds));
}

void BY_bklItem::FreezeOver() {
  if (gone) return;
  if (ClickCount < kOpenStage) return Vanish();
  // Closed before the goods are let go, so that it is not open to take them back.
  if (MoveItemParent) MoveItemParent->SetVesselCanUse(false);
  GiveBack();
  if (kOpenStage < node().ChildCount()) meltT = Tweens::Scale(node().Child(kOpenStage), 0, kMeltAwaySeconds);
  if (!water) return Vanish();
  // The end of this animation removes the hole, not the end of the melting; without a water
  // skeleton it goes at once.
  water->Play("dian2").onComplete.Add(this, [this](TrackEntry&) { Vanish(); });
}

void BY_bklItem::GiveBack() {
  const Vec2 at(node().Position());
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>(Search::All)) {
    if (!goods) continue;
    goods->OutVessel(true);
    goods->HitVessel(at);
  }
}

void BY_bklItem::RemoveItem() {
  if (gone) return;
  if (MoveItemParent) MoveItemParent->SetVesselCanUse(false);
  GiveBack();
  Vanish();
}

void BY_bklItem::Vanish() {
  if (gone) return;
  // Set before the destroy call, so that a save arriving during the freezing animation and the
  // animation's own end cannot both destroy the hole.
  gone = true;
  removeTime.Stop();
  SpawnManager::MyDestory(Ref<Node>(&node()), true);
}

// The axe

void BY_binggao::InitAll() {
  Base::InitAll();
  RotItem = node().FindDeep("rotItem");
  tip = node().FindDeep("ClickItem");
}

void BY_binggao::OnDele() {
  Forget();
  Base::OnDele();
}

void BY_binggao::TouchDown() {
  Base::TouchDown();
  // A second press must not leave two loops chopping side by side.
  loop.Stop();
  loop = Routines::Start(*this, AddBingku());
}

void BY_binggao::TouchUp() {
  Base::TouchUp();
  Forget();
}

void BY_binggao::Forget() {
  loop.Stop();
  RotItemT.Kill();
  bY_BklItem = nullptr;
  // A swing cut short would otherwise leave the part tilted.
  if (RotItem) RotItem->SetLocalAngles(Vec3(0));
}

Task BY_binggao::AddBingku() {
  while (true) {
    co_await Seconds(kCheckSeconds);
    Check();
  }
}

Vec2 BY_binggao::Tip() const { return Vec2((tip ? *tip : node()).Position()); }

void BY_binggao::Check() {
  // A swing there and back takes 2 x 0.24 = 0.48 seconds, just inside the half second between
  // looks; one still running makes this look pass.
  if (RotItemT.IsAlive()) return;
  const Vec2 point = Tip();
  Ref<BY_BingHu> lake;
  std::vector<Ref<BY_bklItem>> holes;
  for (const RayHit& hit : Physics::RaycastAll(point, Physics::kDown, kProbeLength)) {
    if (const Ref<BY_BingHu> found = hit.node().Get<BY_BingHu>()) lake = found;
    if (const Ref<BY_bklItem> found = hit.node().GetAbove<BY_bklItem>()) {
      // A hole with several colliders can be hit more than once, but is listed once.
      if (std::ranges::count(holes, found) == 0) holes.push_back(found);
    }
  }
  if (!lake) return;
  const auto newHole = [&](bool givesPiece) {
    if (!lake->CanPlayClick(point)) return false;
    // MakeHole places the hole here, and AfterNewHole measures from here how far the tip has
    // strayed.
    StartPos = point;
    const Ref<BY_bklItem> hole = MakeHole(lake->node());
    if (!hole) return false;
    Swing([this, hole, givesPiece] { AfterNewHole(hole, givesPiece); });
    return true;
  };
  if (holes.empty()) {
    newHole(false);
    return;
  }
  for (const Ref<BY_bklItem>& hole : holes) {
    if (!hole) continue;
    if (!hole->isOpen && Within(Vec2(hole->node().Position()), point, kStrikeReach)) {
      bY_BklItem = hole;
      Swing([this, hole] { AfterBlow(hole); });
      return;
    }
    // This hole is open or too far from the tip, so a new one is tried; if the lake refuses the
    // spot, the next hole in the list is considered.
    if (newHole(true)) return;
  }
}

Ref<BY_bklItem> BY_binggao::MakeHole(Node& lake) {
  const GoData made = SpawnManager::CreateObject_Temp(holeId, &lake, Vec3(StartPos, 0));
  const Ref<BY_bklItem> hole = made.Get<BY_bklItem>();
  if (!hole) return nullptr;
  Vec3 local = hole->node().LocalPosition();
  // Depth follows height: a local y of 1 gives 0.255 and a y of -1 gives -1.745.
  local.z = local.y - kHoleDepth;
  hole->node().SetLocalPosition(local);
  bY_BklItem = hole;
  return hole;
}

void BY_binggao::Swing(Action after) {
  if (!RotItem) {
    if (after) after();
    return;
  }
  RotItemT.Kill();
  RotItemT = Tweens::LocalRotate(*RotItem, rotMax, kSwingSeconds)
                 .SetEase(Ease::Linear)
                 .SetLoops(2, LoopType::Yoyo)
                 .OnComplete(this, [this, after] {
                   SpawnManager::CreatEffect(EffectBaseIdType::hit_light, node().Parent(), Vec3(Tip(), 0));
                   if (after) after();
                   bY_BklItem = nullptr;
                 });
}

void BY_binggao::AfterNewHole(Ref<BY_bklItem> hole, bool givesPiece) {
  if (!hole) return;
  const Vec2 point = Tip();
  // If the tip strayed more than 0.5 during the swing, the blow missed and the unseen hole is
  // destroyed; the chop is still logged.
  if (Within(point, StartPos, kStrikeReach) && Within(Vec2(hole->node().Position()), point, kStrikeReach)) {
    hole->StartPlay();
    MyFlurry::LogEvent(kHoleEvent);
    if (givesPiece) DontDestory::CollectFurniturePiece(kBookPiece, node().Position());
    MyFlurry::LogEvent(kChopEvent);
    return;
  }
  SpawnManager::MyDestory(Ref<Node>(&hole->node()), true);
  MyFlurry::LogEvent(kChopEvent);
}

void BY_binggao::AfterBlow(Ref<BY_bklItem> hole) {
  if (!hole) return;
  hole->Next();
  MyFlurry::LogEvent(kChopEvent);
  MyFlurry::LogEvent(kHoleEvent);
  DontDestory::CollectFurniturePiece(kBookPiece, node().Position());
}

}  // namespace tt
