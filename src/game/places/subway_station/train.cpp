/*
 * Drives the station's train through a chain of tweens, each step started by the completion of the
 * one before, and runs the lever and the console that call it. Both send DiTieEnter, which
 * PlayDiTie turns into a departure or an arrival by CanOut, while MoveTime makes calls during a
 * move do nothing. Each enabling starts a run-in without a call. Made characters are stood on the
 * train's floor first and then carried in with it.
 */
#include "game/places/subway_station/train.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/made_characters.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/props/open_close.h"
#include "game/shell/platform.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(SubwayStationI_tem);
DEFINE_TYPE(DiTie_KaiGuan);
DEFINE_TYPE(Subway_OpenAndClose);

namespace {

constexpr float kArriveSeconds = 5, kLeaveSeconds = 1.5f, kDoorSeconds = 0.5f, kFadeSeconds = 0.5f;
constexpr float kSyncWait = 0.02f;
/// Those who are to ride in wait here, out of sight above the train, until they are stood inside it.
constexpr Vec3 kAboveTheTrain{0, 100, 0};
/// How far a rider who finds every standing point taken may stand from one.
constexpr float kCrowdSpread = 1;
constexpr std::string_view kFloorName = "vessel_ground";

}  // namespace

// The train

void SubwayStationI_tem::Start() {
  // The shut positions are read from the doors as they stand in the place, so this must happen
  // before they first move.
  LeftStartX = LeftDoorItem->LocalPosition().x;
  RightStartX = RightDoorItem->LocalPosition().x;
  EventManager::Register(EventID::DiTieEnter, this, &SubwayStationI_tem::PlayDiTie);
  EventManager::Register(EventID::DiTieDoorOpen, this, &SubwayStationI_tem::OpenDoor);
  EventManager::Register(EventID::DiTieDoorClose, this, &SubwayStationI_tem::CloseDoor);
  if (!inidone) MoveCam::Instance().PlaceAtX(camX);
}

void SubwayStationI_tem::OnEnable() {
  // Set before RollIn, whose Chug dereferences it, and only at the first enabling, so that it
  // stays the one height the bounce returns to.
  if (!restY) restY = node().LocalPosition().y;
  EventManager::Register(EventID::Init_Done, this, &SubwayStationI_tem::Init_Done);
  RollIn(waitX, false);
}

void SubwayStationI_tem::OnDisable() {
  EventManager::UnRegister(EventID::Init_Done, this);
  Chug(false);
}

void SubwayStationI_tem::OnDestroy() {
  for (const EventID id : {EventID::DiTieEnter, EventID::DiTieDoorOpen, EventID::DiTieDoorClose}) {
    EventManager::UnRegister(id, this);
  }
  MoveTime = false;
}

void SubwayStationI_tem::Init_Done() {
  inidone = true;
  MoveCam::Instance().PlaceAtX(camX);
}

void SubwayStationI_tem::RollIn(float fromX, bool wasCalled) {
  MoveTime = true;
  // A run-in that nobody called counts as being at the platform from the start, a called one only
  // on arrival. MoveTime holds calls off in both cases.
  CanOut = !wasCalled;
  // An earlier move still running would pull x against the new one.
  DiTieMove.Kill();
  SetLocalPosX(node(), fromX);
  Chug(true);
  DiTieMove = Tweens::LocalMoveX(node(), ditieStartX, kArriveSeconds).OnComplete(this, [this] {
    Chug(false);
    CanOut = true;
    OpenDoor();
  });
}

void SubwayStationI_tem::PlayDiTie() { CanOut ? DiTieOut() : DiTieEnter(); }

void SubwayStationI_tem::DiTieEnter() {
  if (MoveTime) return;
  PlaySound(SoundType::ditieEnter);
  // After a departure this is waitX, where CloseDoor has put the train.
  RollIn(node().LocalPosition().x, true);
}

void SubwayStationI_tem::DiTieOut() {
  if (MoveTime) return;
  MoveTime = true;
  if (_Coll) _Coll->ChangeState(false, false);
  CloseDoor();
}

void SubwayStationI_tem::OpenDoor() {
  MoveTime = true;
  // Only the left door's completion carries the sequence on; the right door takes the same time
  // and needs none. Calls are heard again from here.
  LeftMoveT = Tweens::LocalMoveX(*LeftDoorItem, LeftEndX, kDoorSeconds).OnComplete(this, [this] {
    MoveTime = false;
    FadeGlass(0);
    if (_Coll) _Coll->ChangeState(true, false);
  });
  RightMoveT = Tweens::LocalMoveX(*RightDoorItem, RightEndX, kDoorSeconds);
}

// Shuts the doors and also sends the train off, so the DiTieDoorClose event is a departure too.
// The doors take 0.5 s and the run 1.5 s, so the train can be called back 2 s after it was sent
// away.
void SubwayStationI_tem::CloseDoor() {
  // A departure has shut it already, and it should be heard once.
  if (_Coll && _Coll->isOpened) _Coll->ChangeState(false, false);
  LeftMoveT = Tweens::LocalMoveX(*LeftDoorItem, LeftStartX, kDoorSeconds).OnComplete(this, [this] {
    FadeGlass(1);
    PlaySound(SoundType::ditieOut);
    Chug(true);
    DiTieMove = Tweens::LocalMoveX(node(), ditieEndX, kLeaveSeconds).OnComplete(this, [this] {
      Chug(false);
      MoveTime = false;
      CanOut = false;
      // Jumps to the waiting place once the run is over, ready for the next arrival.
      SetLocalPosX(node(), waitX);
    });
  });
  RightMoveT = Tweens::LocalMoveX(*RightDoorItem, RightStartX, kDoorSeconds);
}

void SubwayStationI_tem::FadeGlass(float alpha) {
  for (const Ref<SpriteRenderer>& glass : spriteRenderers) {
    if (glass) Tweens::Fade(*glass, alpha, kFadeSeconds);
  }
}

// The maker's characters

Task SubwayStationI_tem::SendMakeMermaid_IE() {
  co_await Seconds(kSyncWait);
  std::vector<Ref<Goods>> riders = MadeCharacters::Sync();
  for (const Ref<Goods>& rider : riders) ModifiChara(*rider);
  // The riders become children of the floor before the train is moved to its re-entry point, so
  // they travel with it.
  Board(riders);
  StartRoutine(MadeCharacters::RemoveChara());
  ReDriveCarBackRoom();
}

Goods& SubwayStationI_tem::ModifiChara(Goods& goods) {
  // A move still running, or a vessel still holding her, would act on her new place, so both are
  // ended before she is moved.
  goods.KillMoveTweens();
  goods.OutVessel(true);
  goods.node().SetParent(MyGlobal::activeRoom_Tf());
  goods.SetPos(node().Position() + kAboveTheTrain);
  return goods;
}

void SubwayStationI_tem::Board(const std::vector<Ref<Goods>>& riders) {
  Node& floor = Floor();
  Vessel& vessel = floor.Require<Vessel>();
  const int points = static_cast<int>(PointS.size());
  for (int i = 0; i < std::ssize(riders); ++i) {
    Goods& rider = *riders[i];
    const bool isCrowded = i >= points;
    // With four points and six riders, riders 0 to 3 take points 0 to 3, and riders 4 and 5 each
    // take a random one, shifted by up to 1 either way. The points' local positions are used as
    // positions on the floor, so they must be laid out in its space.
    Vec3 spot = PointS[isCrowded ? Random::Range(0, points) : i]->LocalPosition();
    if (isCrowded) spot.x += Random::Range(-kCrowdSpread, kCrowdSpread);
    rider.node().SetParent(floor);
    rider.SetLocalPos(spot);
    vessel.InVessel_Rebuild(rider);
    // Sorted only once she is in the vessel; the result replaces the spot set above.
    rider.SetLocalPos(HitSth::SortingGoods(&vessel, spot, rider));
  }
}

void SubwayStationI_tem::ReDriveCarBackRoom() {
  Platform::LogEvent("地铁带捏人进站的次数");
  MoveCam::Instance().PlaceAtX(camX);
  MoveTime = true;
  DiTieMove.Kill();
  SetLocalPosX(node(), reentryX);
  // Shut directly and not through CloseDoor, whose completion would send the train away. The doors
  // need 0.5 s of the 5 s run, so they are shut well before OpenDoor.
  LeftMoveT = Tweens::LocalMoveX(*LeftDoorItem, LeftStartX, kDoorSeconds).OnComplete(this, [this] { FadeGlass(1); });
  RightMoveT = Tweens::LocalMoveX(*RightDoorItem, RightStartX, kDoorSeconds);
  Chug(true);
  DiTieMove = Tweens::LocalMoveX(node(), ditieStartX, kArriveSeconds).OnComplete(this, [this] {
    Chug(false);
    CanOut = true;
    OpenDoor();
  });
}

void SubwayStationI_tem::Chug(bool isMoving) {
  // A little bounce on the rails while it runs, which its riders share.
  constexpr float kBounce = 0.035f, kBounceSeconds = 0.12f;
  // Ending the old bounce and going back to the rest height first keeps repeated calls from adding
  // up to a drift. The loop then goes up 0.035 and back every 0.24 s until the next call.
  ChugT.Kill();
  SetLocalPosY(node(), *restY);
  if (isMoving) ChugT = Tweens::LocalMoveY(node(), *restY + kBounce, kBounceSeconds).SetLoops(-1, LoopType::Yoyo);
}

Node& SubwayStationI_tem::Floor() const {
  const Ref<Node> floor = node().FindDeep(kFloorName);
  if (!floor) throw Error("a train needs a floor \"{}\"", kFloorName);
  // Board picks from the points at random when they run out, which needs at least one.
  if (PointS.empty()) throw Error("a train needs somewhere for its riders to stand");
  return *floor;
}

// The lever

void DiTie_KaiGuan::Start() {
  Base::Start();
  onTouchClick.Add(this, &DiTie_KaiGuan::OnClick);
  skeletonAni = node().GetBelow<Skeleton>();
}

void DiTie_KaiGuan::OnClick() {
  if (!canClick) return;
  canClick = false;
  CanOpen = true;
  // Sent whatever the train is doing: during a move the lever still swings, but the train stays on
  // its course.
  EventManager::Send(EventID::DiTieEnter);
  // Lasting, so that the lever comes back even if it is hidden meanwhile.
  Routines::StartLasting(*this, Pull());
}

// The lever is locked for its own animation and half a second more, not for the length of the
// train's move.
Task DiTie_KaiGuan::Pull() {
  constexpr float kReturnSeconds = 0.5f;
  if (skeletonAni) co_await skeletonAni->Play("kai");
  if (skeletonAni) skeletonAni->Play("moren2");
  co_await Seconds(kReturnSeconds);
  canClick = true;
  CanOpen = false;
}

// The console

void Subway_OpenAndClose::Start() {
  Base::Start();
  onTouchClick.Add(this, &Subway_OpenAndClose::OnClick);
  iconStartPos = icon->LocalPosition();
}

void Subway_OpenAndClose::OnClick() {
  Platform::LogEvent("地铁驾驶室操作台区域的点击次数");
  // Flips at each tap, even one the train ignores, so the console's state does not tell where the
  // train is.
  downObjOpen = !downObjOpen;
  if (downObj) downObj->SetActive(downObjOpen);
  icon->SetLocalPosition(downObjOpen ? iconEndPos : iconStartPos);
  EventManager::Send(EventID::DiTieEnter);
}

}  // namespace tt
