/*
 * Runs the ambulance with its doors, light and barrier, and the charging plug that fits its
 * socket. A tap changes a flag, and the matching Switch function brings animation, position, sound
 * and touch in line with it; loading uses the same functions with isInit set, which skips the
 * movement. A drive shuts everything, unplugs the plug, then runs as one routine in two legs with
 * the barrier between them, while isMoving holds off a second drive. The plug asks the car whether
 * the socket is reachable, and the car sends the plug home when it no longer is.
 */
#include "game/props/hospital/ambulance.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/characters/character.h"
#include "game/characters/request_routes.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/enums/sound_type.h"
#include "game/drawer/character_drawer.h"
#include "game/drawer/rows.h"
#include "game/services/analytics.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(HospitalCarToolSaveData);
DEFINE_TYPE(HospitalCarTool);
DEFINE_TYPE(ChaTouToolSaveData);
DEFINE_TYPE(ChaTouTool);
DEFINE_TYPE(ChaZuoTouchTtem);

namespace {

/// Where it stops outside, before the barrier lifts to let it in, and inside, before the barrier lifts to let it out.
constexpr float kWaitOutsideX = 59.3f, kWaitInsideX = 38.3f;
constexpr float kLegSeconds = 1;
constexpr float kDoorOpenX = 6.36f, kDoorClosedX = 1.02f, kDoorSeconds = 0.5f;
constexpr float kCoverOpenY = 2.841f, kCoverClosedY = 1.54f, kCoverOpenSeconds = 0.3f, kCoverCloseSeconds = 0.5f;
constexpr float kPressedScale = 0.95f;
/// Where the light bar's siren is heard from, in the world.
constexpr Vec2 kLightSoundAt{29, 0};

constexpr std::string_view kOpening = "kai", kClosing = "guan", kRestOpen = "moren2", kRestClosed = "moren";
constexpr std::string_view kRolling = "dian", kStill = "moren";

/// Plays the opening or closing animation once and then rests in that state; or, with `isInit`, rests at once.
void SwingTo(Skeleton& skeleton, bool open, bool isInit) {
  const std::string_view rest = open ? kRestOpen : kRestClosed;
  if (isInit) {
    skeleton.Loop(rest);
    return;
  }
  skeleton.Play(open ? kOpening : kClosing);
  skeleton.Queue(rest, true);
}

/// What the vessel holds can be taken out, and more put in, only while its door is open.
void OpenToHands(Vessel* vessel, bool open) {
  // A vessel that is not set is skipped, so a car may do without some of them.
  if (!vessel) return;
  vessel->SetVesselCanUse(open);
  for (const Ref<Goods>& goods : vessel->GoodsInside()) goods->SetCanTouch(open);
}

}  // namespace

void HospitalCarTool::SaveTo(HospitalCarToolSaveData& data) const {
  // This names the destination from the moment a drive starts, and isMoving is not recorded, so a
  // state saved halfway loads as if the car had arrived.
  data.isComeIn = isComeIn;
  data.isDoorOpen = isDoorOpen;
  data.isFrontDoorOpen = isFrontDoorOpen;
  data.isLightOpen = isLightOpen;
  data.isChaZuoOpen = isChaZuoOpen;
}

void HospitalCarTool::LoadFrom(const HospitalCarToolSaveData& data) {
  // Only the flags change here; Init_DoneData makes the car look and behave accordingly.
  isComeIn = data.isComeIn;
  isDoorOpen = data.isDoorOpen;
  isFrontDoorOpen = data.isFrontDoorOpen;
  isLightOpen = data.isLightOpen;
  isChaZuoOpen = data.isChaZuoOpen;
}

void HospitalCarTool::InitAll() {
  Base::InitAll();
  if (!centerDoor) centerDoor = chexiangmenBtn->node();
  if (!chaZuoCover) chaZuoCover = chazuogai->node();

  openBtn->onTouchClick.Add(this, [this] {
    PlaySound(SoundType::openCarDoor);
    isFrontDoorOpen = true;
    SwitchFrontDoorFun(false);
  });
  cloeseBtn->onTouchClick.Add(this, [this] {
    PlaySound(SoundType::closeCarDoor);
    isFrontDoorOpen = false;
    SwitchFrontDoorFun(false);
  });
  chexiangmenBtn->onTouchClick.Add(this, [this] {
    PlaySound(SoundType::carTuiLaDoor);
    isDoorOpen = !isDoorOpen;
    SwitchCenterDoorFun(false);
  });
  lightBtn->onTouchClick.Add(this, [this] {
    isLightOpen = !isLightOpen;
    SwitchLightFun();
  });
  chazuogai->onTouchClick.Add(this, [this] {
    // The cover cannot be shut on a plug that is in the socket.
    if (theChaTou && theChaTou->isOnChaZuo) return;
    isChaZuoOpen = !isChaZuoOpen;
    SwitchChaZuoFun(false);
  });
  menWeiBtn->onTouchDown.Add(this, [this] { menWeiBtn->node().SetLocalScale(Vec3(kPressedScale)); });
  menWeiBtn->onTouchUp.Add(this, [this] { menWeiBtn->node().SetLocalScale(Vec3(1)); });
  menWeiBtn->onTouchClick.Add(this, &HospitalCarTool::OnBarrierClick);
  MiNiEvent::MiNiGameCallback().Add(this, &HospitalCarTool::OnTreatmentScreen);
}

// The siren is not heard over a treatment, as the wash basin's water is not; the light bar stays as it is.
void HospitalCarTool::OnTreatmentScreen(bool isOpen) {
  if (MyGlobal::activeRoomType() != RoomNameType::Hospital) return;
  if (isOpen) {
    StopSound(lightID);
    // The siren is started again after a treatment only if no sound is recorded, so the handle has
    // to be cleared along with the stop.
    lightID = kNoSound;
  } else if (isLightOpen && lightID == kNoSound) {
    SwitchLightFun();
  }
}

void HospitalCarTool::Init_DoneData() {
  Base::Init_DoneData();
  SwitchFrontDoorFun(true);
  SwitchCenterDoorFun(true);
  SwitchChaZuoFun(true);
  SwitchLightFun();
  // A tween still running on the car would pull it away from the place set next.
  Tweens::Kill(node());
  SetLocalPos({isComeIn ? kParkedX : kAwayX, localPos().y, localPos().z});
  // A drive out leaves the car mirrored, with an x scale of -1; this turns it back.
  SetLocalScale({1, localScale().y, localScale().z});
}

void HospitalCarTool::OnDele() {
  // The siren loops, so it would not end by itself when the car goes.
  StopSound(lightID);
  lightID = kNoSound;
}

void HospitalCarTool::OnBarrierClick() {
  // Counts every tap, also those during a drive, which do nothing more.
  MyFlurry::LogEvent("医院抬杆按钮的点击次数");
  if (!isMoving) CarDoMoveFun(!isComeIn);
}

void HospitalCarTool::SwitchFrontDoorFun(bool isInit) {
  // The one that cannot be clicked takes no touch either: its tap area would take taps meant for what is behind it.
  for (const auto& [button, usable] : {std::pair{cloeseBtn, isFrontDoorOpen}, std::pair{openBtn, !isFrontDoorOpen}}) {
    button->canClick = usable;
    button->SetCanTouch(usable);
  }
  SwingTo(*qianmen, isFrontDoorOpen, isInit);
  OpenToHands(chairVessel1.get(), isFrontDoorOpen);
  OpenToHands(chairVessel2.get(), isFrontDoorOpen);
}

void HospitalCarTool::SwitchCenterDoorFun(bool isInit) {
  const float doorX = isDoorOpen ? kDoorOpenX : kDoorClosedX;
  // An earlier slide is dropped first, so that two tweens do not move the same door.
  Tweens::Kill(*centerDoor);
  if (isInit) {
    const Vec3 at = centerDoor->LocalPosition();
    centerDoor->SetLocalPosition({doorX, at.y, at.z});
  } else {
    chexiangmenBtn->canClick = false;
    Tweens::LocalMoveX(*centerDoor, doorX, kDoorSeconds).OnComplete(this, [this] {
      // If a drive has begun meanwhile, the button stays off until Drive turns it on again at the
      // end.
      if (!isMoving) chexiangmenBtn->canClick = true;
    });
  }
  // The cabin is opened or locked at once, without waiting for the half-second slide.
  for (const Ref<Vessel>& cabin : {shelfVessel, ShelfVessel, BedVessel}) OpenToHands(cabin.get(), isDoorOpen);
  // The open door slides over the socket.
  if (isDoorOpen && theChaTou && theChaTou->isOnChaZuo) theChaTou->ResetToolFun();
}

void HospitalCarTool::SwitchChaZuoFun(bool isInit) {
  const float coverY = isChaZuoOpen ? kCoverOpenY : kCoverClosedY;
  Tweens::Kill(*chaZuoCover);
  if (isInit) {
    const Vec3 at = chaZuoCover->LocalPosition();
    chaZuoCover->SetLocalPosition({at.x, coverY, at.z});
    return;
  }
  // The cover ignores taps until it has finished moving, 0.3 seconds up or 0.5 down.
  chazuogai->canClick = false;
  Tweens::LocalMoveY(*chaZuoCover, coverY, isChaZuoOpen ? kCoverOpenSeconds : kCoverCloseSeconds)
      .OnComplete(this, [this] {
        if (!isMoving) chazuogai->canClick = true;
      });
}

void HospitalCarTool::SwitchLightFun() {
  // Stopping first keeps a repeated call from leaving two looping sirens, of which only the newer
  // could be stopped by its handle.
  StopSound(lightID);
  lightID = isLightOpen ? PlaySound_3D(SoundType::jiuhuchedeng, kLightSoundAt, true) : kNoSound;
  for (const Ref<Node>& glow : guangArr) glow->SetActive(isLightOpen);
}

void HospitalCarTool::SetButtonsClickable(bool clickable) {
  // The barrier button is left out, since OnBarrierClick checks isMoving itself.
  for (const Ref<MyCollButton>& button : {openBtn, cloeseBtn, chexiangmenBtn, lightBtn, chazuogai}) {
    button->canClick = clickable;
  }
}

void HospitalCarTool::CarDoMoveFun(bool comeIn) {
  if (comeIn == isComeIn || isMoving) return;
  // Set before the car moves, so that IsComeIn state and the next barrier tap both refer to where
  // it is heading.
  isComeIn = comeIn;
  SetButtonsClickable(false);
  isDoorOpen = isFrontDoorOpen = isChaZuoOpen = false;
  isLightOpen = true;
  isMoving = true;
  // The plug's place is set in its own parent's frame, not the car's, so it is taken out before
  // the car leaves.
  ResetPlug();
  // The front door's rule then lets its open button be clicked again: the door is closed, and may be opened on the way.
  SwitchFrontDoorFun(true);
  SwitchCenterDoorFun(true);
  SwitchChaZuoFun(true);
  SwitchLightFun();
  StartRoutine(Drive(comeIn), "drive");
}

Task HospitalCarTool::Drive(bool comeIn) {
  if (steamEffect) steamEffect->Play();
  lunzi1->Loop(kRolling);
  lunzi2->Loop(kRolling);
  Tweens::Kill(node());
  if (comeIn) {
    PlaySound(SoundType::carCome);
    SetLocalScale({1, localScale().y, localScale().z});
    // Coming in runs from 72 to 59.3, waits for the barrier, then goes on to 27.35. Both legs last
    // a second, so the second, longer one is faster.
    co_await Tweens::LocalMoveX(node(), kWaitOutsideX, kLegSeconds);
    // The patient boards at the outside stop, after CarDoMoveFun has shut the side door, so the
    // stretcher is locked straight away.
    BringPatient();
    co_await RaiseBarrier();
    co_await Tweens::LocalMoveX(node(), kParkedX, kLegSeconds);
  } else {
    PlaySound(SoundType::carGo);
    SetLocalScale({-1, localScale().y, localScale().z});
    // Going out runs from 27.35 to 38.3, then past the raised barrier to 72.
    co_await Tweens::LocalMoveX(node(), kWaitInsideX, kLegSeconds);
    co_await RaiseBarrier();
    co_await Tweens::LocalMoveX(node(), kAwayX, kLegSeconds);
    // The light goes out only once the car is away; the next drive switches it on again.
    isLightOpen = false;
    SwitchLightFun();
  }
  if (steamEffect) steamEffect->Stop();
  SetButtonsClickable(true);
  // The door buttons go back to their own rule: only the one that makes sense is clickable.
  SwitchFrontDoorFun(true);
  isMoving = false;
  lunzi1->Loop(kStill);
  lunzi2->Loop(kStill);
  // Nothing waits for the barrier to come down, so a new drive can already be started while it
  // closes.
  LowerBarrier();
}

Task HospitalCarTool::RaiseBarrier() {
  // The wait holds the car until the barrier is fully up; only then does the resting loop take
  // over.
  co_await menlan->Play(kOpening);
  menlan->Loop(kRestOpen);
}

void HospitalCarTool::LowerBarrier() {
  menlan->Play(kClosing);
  menlan->Queue(kRestClosed, true);
}

void HospitalCarTool::BringPatient() {
  // Whoever already lies there keeps the place. Without a drawer, a row or anyone waiting, the car
  // simply drives on with an empty stretcher.
  if (!BedVessel || !BedVessel->GoodsInside().empty()) return;
  const Ref<BanShi> drawer = BanShi::Instance();
  if (!drawer) return;
  const Ref<BagBanContentVessel_Chara> row = drawer->node().GetBelow<BagBanContentVessel_Chara>(Search::All);
  if (!row) return;
  const std::vector<Ref<Character>> waiting = row->node().GetAllBelow<Character>(Search::All);
  if (waiting.empty()) return;
  const Ref<Character> patient = Random::Pick(waiting);
  patient->node().SetActive(true);
  BedVessel->InVessel(*patient);
  // Behind the shut side door she cannot be taken out until it is opened, as whoever lay there before the drive.
  OpenToHands(BedVessel.get(), isDoorOpen);
}

void HospitalCarTool::ResetPlug() {
  if (theChaTou) theChaTou->ResetToolFun();
}

// The plug

void ChaTouTool::InitAll() {
  Base::InitAll();
  if (!rootParent) rootParent = node().Parent();
  chaZuoItem = node().Get<TouchItem>();
  // All dragging goes through this touch item, so setup stops here without one.
  if (!chaZuoItem) throw Error("the plug needs a touch item of its own");
  chaZuoItem->onTouchDown.Add(this, &ChaTouTool::OnTouchDown);
  // After the touch item's own step, which moves it.
  chaZuoItem->onTouchDrag.Add(this, &ChaTouTool::OnDragged);
  chaZuoItem->onTouchUp.Add(this, &ChaTouTool::OnTouchUp);
}

void ChaTouTool::Init_DoneData() {
  Base::Init_DoneData();
  if (!isOnChaZuo) return ResetToolFun();
  // Both resting places are local to the parent and lie within the reach that OnDragged allows.
  SetLocalPos(chazuoPos);
  ShowHeld(true);
}

HospitalCarTool* ChaTouTool::Car() {
  if (!theCar) {
    const Ref<Node> place = MyGlobal::activeRoom_Tf();
    // Looked up on first need and kept; if no car is found, the next call searches again.
    if (place) theCar = place->GetBelow<HospitalCarTool>(Search::All);
  }
  return theCar.get();
}

void ChaTouTool::ShowHeld(bool held) {
  if (chatou_open) chatou_open->SetActive(held);
  if (chatou_close) chatou_close->SetActive(!held);
}

// Only the look changes. A plug lifted from the socket still counts as plugged in until it is let
// go, so the cover stays locked open meanwhile.
void ChaTouTool::OnTouchDown() { ShowHeld(true); }

void ChaTouTool::OnDragged() {
  const Vec3 at = localPos();
  // A drag to x -7 stops at -6.25, and the depth is left alone.
  SetLocalPos({std::clamp(at.x, kMinX, kMaxX), std::clamp(at.y, kMinY, kMaxY), at.z});
}

void ChaTouTool::OnTouchUp() {
  const HospitalCarTool* car = Car();
  // The tip has to be inside the socket, not the plug's origin. A missing car, tip or socket
  // counts as a miss and sends the plug home.
  const bool fits = car && car->IsChaZuoOpen() && !car->IsDoorOpen() && hitCol && hitPos &&
                    hitCol->Bounds().Contains(Vec2(hitPos->Position()));
  if (!fits) return ResetToolFun();
  isOnChaZuo = true;
  // Any hit inside the socket ends at the same exact spot.
  SetLocalPos(chazuoPos);
}

void ChaTouTool::ResetToolFun() {
  isOnChaZuo = false;
  // The parent comes first because the hook's position is measured in its frame.
  node().SetParent(rootParent, Keep::Local);
  SetLocalPos(rootLocalPos);
  ShowHeld(false);
}

void ChaZuoTouchTtem::OnTouchDragMoving() {
  // The size of the scale is used without its sign, so a mirrored plug keeps its grip offset on
  // the same side.
  const Vec3 to = touchPos_W + Vec3(offset * std::abs(localScale().x), 0);
  // These limits are in the world, while those in ChaTouTool::OnDragged are local and are applied
  // afterwards. A finger at x 40 leaves the plug at 37.4.
  SetPos({std::clamp(to.x, kMinX, kMaxX), std::clamp(to.y, kMinY, kMaxY), touchPos_W.z});
}

}  // namespace tt
