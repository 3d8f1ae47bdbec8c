/*
 * Runs a locked door that a key opens once. When the place has loaded, the door asks its
 * restaurant whether it was already opened and sets its animation, padlock, masks and walkway
 * colliders to match; while locked, it also listens to the keys in the active room. Tapping the
 * locked door wiggles the padlock and replays the key's hint. Dropping a key on it records the
 * opening, frees the walkway, and then carries the camera to the fish tank with touch switched off
 * until it arrives.
 */
#include "game/places/monster_restaurant/door_and_key.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/goods/drawer.h"
#include "game/places/monster_restaurant/fish_tank.h"
#include "game/places/monster_restaurant/restaurant_room.h"
#include "game/places/monster_restaurant/small_components.h"
#include "game/props/motion_panel.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(MonsterRestaurant2_JMDJ);
DEFINE_TYPE(MonsterRestaurant2_JM);

namespace {

constexpr std::string_view kOpen = "kai", kLocked = "moren";
constexpr std::string_view kDoorPiece = "MonsterRestaurantPiece15";
/// Where the tank is seen best, in the upper floor's world x.
constexpr float kTankViewX = 38.28766f;
// A steady pace of five units a second: a trip of 10 units takes 2 seconds.
constexpr float kCameraSecondsPerUnit = 0.2f;
constexpr float kDrawerCloseSeconds = 0.7f, kDrawerCloseDelay = 0.1f;
/// The padlock's wiggle: out, then back and forth, then home.
constexpr float kWiggleAngle = 20, kWiggleOutSeconds = 0.1f, kWiggleSwingSeconds = 0.2f, kWiggleHomeSeconds = 0.1f;
constexpr int kWiggleSwings = 4;

// Keeps a handler from being added twice, so listening again to the same key does not make it
// answer a touch twice.
template <class E, class O, class M>
void AddOnce(E& event, O* owner, M method) {
  if (!event.Has(owner, method)) event.Add(owner, method);
}

}  // namespace

// Keeps the view's edges inside the place. With ends at 0 and 45 and a half width of 10, a wanted
// 38 becomes 35, and a wanted 4 becomes 10. The left end is tested first, so it wins where the
// place is narrower than the screen. Without a left end the wanted x is returned unclamped.
float DoorCameraX(float wanted, std::optional<float> leftEnd, float rightEnd, float halfScreenWidth) {
  if (!leftEnd) return wanted;
  const float leftmost = *leftEnd + halfScreenWidth;
  if (leftmost > wanted) return leftmost;
  return std::min(wanted, rightEnd - halfScreenWidth);
}

// The key

void MonsterRestaurant2_JMDJ::InitAll() {
  Base::InitAll();
  onTouchDown.Add(this, [] { MyFlurry::LogEvent("海怪钥匙的点击次数"); });
}

// The door

void MonsterRestaurant2_JM::InitAll() {
  Base::InitAll();
  skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  collButton = node().Get<MyCollButton>();
  EventManager::Register(EventID::Init_Done, this, &MonsterRestaurant2_JM::Init_DoneData);
  if (collButton) collButton->onTouchClick.Add(this, &MonsterRestaurant2_JM::OnClick);
}

void MonsterRestaurant2_JM::OnDestroy() {
  EventManager::UnRegister(EventID::Init_Done, this);
  ListenToKeys(false);
}

// Read from the restaurant on every call, as the door keeps no flag of its own; with no restaurant
// above it, the door counts as locked.
bool MonsterRestaurant2_JM::IsOpen() const {
  const Ref<RoomBase_HG2> restaurant = node().GetAbove<RoomBase_HG2>();
  return restaurant && restaurant->CanOpenDoor;
}

void MonsterRestaurant2_JM::Init_DoneData() {
  Base::Init_DoneData();
  const bool open = IsOpen();
  if (skeletonAnimation) {
    if (open) {
      skeletonAnimation->Play(kOpen).SetMix(0);
    } else {
      skeletonAnimation->Loop(kLocked).SetMix(0);
    }
  }
  ShowLocked(!open);
  if (open) {
    EnableWalkway(false);
  } else {
    for (const Ref<Collider>& collider :
         jiaban ? jiaban->GetAllBelow<Collider>(Search::All) : std::vector<Ref<Collider>>{})
      collider->SetEnabled(false);
    ListenToKeys(true);
  }
}

// The leaf's tap shape and the padlock's button are switched in opposition, so only one of them
// answers a tap. The door's own vessel follows the lock too, and takes no key once open.
void MonsterRestaurant2_JM::ShowLocked(bool locked) {
  if (const Ref<Kux_Click_SpineAni> leaf =
          skeletonAnimation ? skeletonAnimation->node().GetAbove<Kux_Click_SpineAni>() : Ref<Kux_Click_SpineAni>()) {
    if (const Ref<MyCollButton> leafButton = leaf->node().Get<MyCollButton>()) {
      if (const Ref<Collider> shape = leafButton->this_Coll2D()) shape->SetEnabled(!locked);
    }
  }
  if (collButton) {
    collButton->canClick = locked;
    // Open, the door has nothing left to answer a tap with: a finger on it pans the view.
    collButton->SetCanTouch(locked);
  }
  if (LockItem) LockItem->SetActive(locked);
  if (MaskItem) MaskItem->SetActive(locked);
  if (MaskVessel) MaskVessel->SetVesselCanUse(locked);
  SetVesselCanUse(locked);
}

// With `activeBoxesOnly`, a box collider on an inactive node stays disabled, while other shapes
// are enabled regardless. Passing false enables every collider below the walkway.
void MonsterRestaurant2_JM::EnableWalkway(bool activeBoxesOnly) {
  if (!jiaban) return;
  for (const Ref<Collider>& collider : jiaban->GetAllBelow<Collider>(Search::All)) {
    const bool isBox = collider->Type().IsA(BoxCollider::StaticType());
    if (activeBoxesOnly && isBox && !collider->node().ActiveInHierarchy()) continue;
    collider->SetEnabled(true);
  }
}

void MonsterRestaurant2_JM::ListenToKeys(bool listen) {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return;
  for (const Ref<MonsterRestaurant2_JMDJ>& key : place->GetAllBelow<MonsterRestaurant2_JMDJ>(Search::All)) {
    if (listen) {
      // With several keys in the room, the last one found is the one whose hint a tap replays.
      jMDJ = key;
      AddOnce(key->onTouchDown, this, &MonsterRestaurant2_JM::OnTouchDown);
      AddOnce(key->onTouchUp, this, &MonsterRestaurant2_JM::OnTouchUp);
    } else {
      key->onTouchDown.Remove(this, &MonsterRestaurant2_JM::OnTouchDown);
      key->onTouchUp.Remove(this, &MonsterRestaurant2_JM::OnTouchUp);
    }
  }
}

void MonsterRestaurant2_JM::OnTouchDown() {
  if (effect) effect->SetActive(true);
}

void MonsterRestaurant2_JM::OnTouchUp() {
  if (effect) effect->SetActive(false);
}

bool MonsterRestaurant2_JM::CanInVessel(Goods& goods) {
  if (!goods.node().Get<MonsterRestaurant2_JMDJ>()) return false;
  return Base::CanInVessel(goods);
}

void MonsterRestaurant2_JM::OnClick() {
  if (IsOpen()) return;
  // The key's hint starts again, so that she sees where it is.
  if (jMDJ && jMDJ->node().ChildCount() > 0) {
    Node& hint = jMDJ->node().Child(0);
    hint.SetActive(false);
    hint.SetActive(true);
  }
  if (!LockTf) return;
  // A tap during a wiggle stops it and straightens the padlock first, so that the new one does not
  // start from a tilted angle.
  RotTween.Kill();
  LockTf->SetLocalAngles(Vec3(0));
  // Out to -20, then four swings between -20 and 20. An even number of swings ends back at -20,
  // and the last step brings it to 0; the whole takes 0.1 + 4 x 0.2 + 0.1 = 1 second.
  RotTween = Sequence(*this)
                 .Append(Tweens::LocalRotate(*LockTf, {0, 0, -kWiggleAngle}, kWiggleOutSeconds))
                 .Append(Tweens::LocalRotate(*LockTf, {0, 0, kWiggleAngle}, kWiggleSwingSeconds)
                             .SetEase(Ease::Linear)
                             .SetLoops(kWiggleSwings, LoopType::Yoyo))
                 .Append(Tweens::LocalRotate(*LockTf, Vec3(0), kWiggleHomeSeconds));
}

void MonsterRestaurant2_JM::HowDoInVessel(Goods& goods, Vec3 /*dropPos*/) {
  if (const Ref<RoomBase_HG2> restaurant = node().GetAbove<RoomBase_HG2>()) restaurant->OpenJMDoor();
  MyFlurry::LogEvent("海怪打开上锁的门的次数");
  DontDestory::CollectFurniturePiece(std::string(kDoorPiece), pos());
  ListenToKeys(false);
  // Called by hand because the door has just stopped listening: the key's own release would no
  // longer hide the effect.
  OnTouchUp();
  EnableWalkway(true);
  ShowLocked(false);
  if (skeletonAnimation) {
    if (const Ref<Kux_Click_SpineAni> leaf = skeletonAnimation->node().GetAbove<Kux_Click_SpineAni>()) {
      leaf->ChangeState(false, false);
    } else {
      skeletonAnimation->Play(kOpen);
    }
  }
  // The key does not stay in the door: it falls to whatever lies below it.
  goods.HitVessel();
  TravelToTank();
}

void MonsterRestaurant2_JM::TravelToTank() {
  InterAnimBan::Instance().HideBan();
  if (const Ref<IDrawer> drawer = ActivePlace::Get().drawer ? ActivePlace::Get().drawer->GetBelow<IDrawer>() : nullptr)
    drawer->CloseBanShi(kDrawerCloseSeconds, kDrawerCloseDelay);
  TouchFrame::ForceUpAllFinger();
  TouchFrame::SetAllTouchCanUse(false);

  const MyGlobal& global = MyGlobal::Instance();
  const std::optional<float> leftEnd =
      global.leftRange ? std::optional<float>(global.leftRange->Position().x) : std::nullopt;
  const float rightEnd = global.rightDownRange ? global.rightDownRange->Position().x : kTankViewX;
  const float x = DoorCameraX(kTankViewX, leftEnd, rightEnd, SceneProperty::HalfScreenWidth_World());
  const float seconds = std::abs(SceneProperty::camPos().x - x) * kCameraSecondsPerUnit;
  // The camera keeps to the place's camera path rather than to a height of its own: the floor is framed already.
  MoveCam::Instance().Move2X(x, seconds, [tank = yuGang] {
    // The tank is opened as if tapped, if it still exists; touch comes back either way.
    if (tank) tank->OnClick();
    TouchFrame::SetAllTouchCanUse(true);
  });
}

}  // namespace tt
