/*
 * Keeps one character in a bed and ties its sleep to the room's light. Lying down locks the
 * character's request data and starts the snore; once the move has finished, TrySleep either asks
 * for darkness or plays the sleep animation and notes the time. Light, or being taken out, leads
 * through Wake to CountSleep, which meets the Sleep request after a long enough nap.
 */
#include "game/props/home/room_bed.h"

#include "engine/core/time.h"
#include "game/characters/orc.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/anim_names.h"
#include "game/touch/my_global_light.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(RoomBedVessel);

namespace {

constexpr float kLieDownSeconds = 0.3f;
/// A nap must be longer than this to count.
constexpr float kRestSeconds = 3;

}  // namespace

RoomBedVessel::RoomBedVessel() {
  Mytitle = _MyTitleEnum::justCharacter;
  // With one point, HowDoInVessel reads child 0, so the bed's node must have a child.
  pointCount = 1;
  maxCount = 1;
}

void RoomBedVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &RoomBedVessel::OnLaidDown);
  onChildAddedFin.Add(this, [this](Goods&) { TrySleep(); });
  onChildRemoved.Add(this, &RoomBedVessel::OnTakenOut);
  EventManager::Register(EventID::SwitchRoomLight, this, &RoomBedVessel::OnRoomLightChanged);
  EventManager::Register(EventID::CloseLoading, this, &RoomBedVessel::OnPlaceShown);
}

void RoomBedVessel::OnEnable() {
  // Brings back the snore that OnDisable stopped. Until the place has been shown, isNeedCheck
  // holds this off and OnPlaceShown decides instead.
  if (const Ref<Orc> orc = Sleeper(); isNeedCheck && orc && orc->IsAsleep()) StartSnoring();
}

bool RoomBedVessel::CanInVessel(Goods& goods) { return bool(goods.node().Get<Orc>()); }

void RoomBedVessel::HowDoInVessel(Goods& goods, Vec3) {
  goods.KillMoveTweens();
  const bool hasPoint = pointCount == 1;
  const Vec3 spot = HitSth::SortingGoods(this, hasPoint ? node().Child(0).LocalPosition() : Vec3(0), goods);
  const Vec3 angles = hasPoint ? node().Child(0).LocalAngles() : Vec3(0);
  goods.rotateTween = Tweens::LocalRotate(goods.node(), angles, kLieDownSeconds);
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), spot, kLieDownSeconds).OnComplete(this, [this, goods = Ref(goods)] {
        // The character may be picked up again during the 0.3 seconds, so the arrival is announced
        // only if this bed still holds it.
        if (goods->parentVessel.get() == this) onChildAddedFin(*goods);
      });
}

Ref<Orc> RoomBedVessel::Sleeper() const { return childGoodss.empty() ? nullptr : childGoodss.front().As<Orc>(); }

void RoomBedVessel::OnLaidDown(Goods& goods) {
  // A nap left over from before must not be credited to the newcomer.
  isSlept = false;
  StartSnoring();
  if (const Ref<Orc> orc = goods.node().Get<Orc>()) {
    orc->requestData().SetLocked(true);
    orc->SwitchToward(kFacingRight);
  }
}

void RoomBedVessel::OnTakenOut(Goods& goods) {
  if (const Ref<Orc> orc = goods.node().Get<Orc>()) {
    Wake(*orc);
    orc->requestData().SetLocked(false);
  }
  if (childGoodss.empty()) StopSnoring();
}

void RoomBedVessel::OnRoomLightChanged(const Args& args) {
  const bool isLit = args.Get<bool>(0);
  if (!isLit) return TrySleep();
  if (const Ref<Orc> orc = Sleeper(); orc && orc->IsAsleep()) Wake(*orc);
}

void RoomBedVessel::OnPlaceShown() {
  isNeedCheck = true;
  const Ref<Orc> orc = Sleeper();
  if (!orc) return;
  // The switch does not remember, so one who was left asleep may now be lying in the light.
  if (!isSlept) orc->PlayAndSetDefault(CharaAnimType::moren);
  TrySleep();
  // Read after TrySleep, so that the snore follows what was just decided and not the state from
  // the last visit.
  if (orc->IsAsleep()) StartSnoring();
}

void RoomBedVessel::TrySleep() {
  const Ref<Orc> orc = Sleeper();
  if (!orc) return;
  orc->requestData().SetLocked(true);
  if (!MyGlobalLight::Instance().IsForSleep()) {
    return orc->requestData().ShowSpecialReq(CharacterRequestType::CloseLight);
  }
  // Returning here keeps sleepTimes as it was; a repeated event would otherwise restart the nap's
  // clock.
  if (orc->IsAsleep()) return;
  isSlept = true;
  sleepTimes = Time::RealNow();
  orc->PlayAndSetDefault(CharaAnimType::sleep);
}

void RoomBedVessel::Wake(Orc& orc) {
  orc.PlayAndSetDefault(CharaAnimType::moren);
  CountSleep(orc);
}

// Asleep at 100 and woken at 102.5 makes 2.5 seconds, which is too short; woken at 103.5, the
// request is met.
void RoomBedVessel::CountSleep(Orc& orc) {
  // Waking ends the nap, so that lying awake afterwards adds nothing to it.
  if (std::exchange(isSlept, false) && Time::RealNow() - sleepTimes > kRestSeconds) {
    orc.MeetRequest(CharacterRequestType::Sleep);
  }
}

void RoomBedVessel::StartSnoring() {
  // audioId doubles as the running flag, so repeated calls keep a single loop that StopSnoring can
  // still stop.
  if (audioId == kNoSound) audioId = PlaySound_3D(SoundType::Qob_BedMorenSleep, pos(), true);
}

void RoomBedVessel::StopSnoring() {
  if (audioId != kNoSound) StopSound(std::exchange(audioId, kNoSound));
}

}  // namespace tt
