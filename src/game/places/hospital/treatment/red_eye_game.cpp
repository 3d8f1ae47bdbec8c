/*
 * Cures red eyes: the patient goes through animations that hold its eyes open only in turns, while
 * a bottle held over them drips once a second. HongYanGame chains the animations through their
 * completion callbacks and switches the eyes' colliders on and off along with them. The bottle
 * finds the eyes through those colliders; each eye fades its own slot of the patient's skeleton
 * and keeps its own isOver flag, and IsGameOver reads these flags. When both are set the bottle
 * falls away and reports its step, and OverOneStep ends the game.
 */
#include "game/places/hospital/treatment/red_eye_game.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(HongYanGame);
DEFINE_TYPE(RedEyeHitTar);
DEFINE_TYPE(RedEyeYanYaoShui);

namespace {

constexpr std::string_view kRedEyes = "hongyan_yanbai";
constexpr std::string_view kEyeSlots[] = {"hongyan_yanbai", "hongyan_yanbai2"};
constexpr std::string_view kEyesOpen = "xinzeng/hongyan1";
constexpr float kDrop = 0.25f;
constexpr float kDripEvery = 1;
constexpr float kBottleTilt = 120, kTiltSeconds = 0.3f;

}  // namespace

// The game

void HongYanGame::InitGameFun() {
  Base::InitGameFun();
  if (theHand) theHand->InitHandFun();
}

// The eyes first open after two restless animations: the one played here leads to
// PlayRandomAnimaFun, which plays another and then calls PlayHongYan. From then on those two take
// turns.
void HongYanGame::StartGameFun(Ref<Skeleton> illRen) {
  theRen = illRen;
  isOver = false;
  SetEyeTargets(false);
  ShowRedEyes();
  if (theRen && !theRanName.empty()) {
    theRen->Play(Random::Pick(theRanName)).onComplete.Add(this, &HongYanGame::PlayRandomAnimaFun);
  }
  if (theHand) theHand->ShowShouGroupFun(StepType::redEye_yanyaoshui);
}

void HongYanGame::PlayRandomAnimaFun() {
  // An animation still playing when the game ends comes back here or to PlayHongYan; returning
  // breaks the chain, so the patient is not set fidgeting again.
  if (isOver) return;
  SetEyeTargets(false);
  ShowRedEyes();
  if (theRen && !theRanName.empty()) {
    theRen->Play(Random::Pick(theRanName)).onComplete.Add(this, &HongYanGame::PlayHongYan);
  }
}

void HongYanGame::PlayHongYan() {
  if (isOver) return;
  ShowRedEyes();
  SetEyeTargets(true);
  if (theRen) theRen->Play(kEyesOpen).onComplete.Add(this, &HongYanGame::PlayRandomAnimaFun);
}

void HongYanGame::ShowRedEyes() {
  if (!theRen) return;
  for (const std::string_view slot : kEyeSlots) {
    if (const Ref<Slot> eye = theRen->FindSlot(slot)) eye->Show(kRedEyes);
  }
}

void HongYanGame::SetEyeTargets(bool on) {
  for (const Ref<RedEyeHitTar>& eye : node().GetAllBelow<RedEyeHitTar>(Search::All)) {
    if (const Ref<Collider> area = eye->HitColl2D()) area->SetEnabled(on);
  }
}

bool HongYanGame::IsGameOver() const {
  for (const Ref<RedEyeHitTar>& eye : node().GetAllBelow<RedEyeHitTar>(Search::All))
    if (!eye->isOver) return false;
  return true;
}

void HongYanGame::OverOneStep(StepType theStep) {
  Base::OverOneStep(theStep);
  if (theStep == StepType::redEye_yanyaoshui) OverGameFun();
}

void HongYanGame::OverGameFun() {
  Base::OverGameFun();
  isOver = true;
  PlayCheer();
  MiNiEvent::OverMiNiGame()(TreatSickType::redEye);
}

// An eye

void RedEyeHitTar::TreatEyeFun() {
  const Ref<HongYanGame> game = TreatTool::FindGame(theGame, node());
  const Ref<Slot> slot = game && game->theRen ? game->theRen->FindSlot(eyeName) : nullptr;
  if (!slot) {
    Log::Error("找不到插槽: {}", eyeName);
    return;
  }
  ++drops;
  slot->color.a -= kDrop;
  // Counting from an alpha of 1, the drops leave 0.75, 0.5 and 0.25, and at 0.25 the eye is
  // finished: the third drop clears what remains instead of leaving it for a fourth. The small
  // margin lets a value that rounding has left just above 0.25 count as 0.25.
  if (slot->color.a > kDrop + 1e-4f) return;
  slot->color.a = 0;
  isOver = true;
  TreatTool::Sparkle(node().Position());
}

// The bottle

void RedEyeYanYaoShui::OnCreate() {
  Base::OnCreate();
  col = TreatTool::HitBox(node());
  theObj = node().Find("obj");
  onTouchDown.Add(this, &RedEyeYanYaoShui::Down);
  onTouchUp.Add(this, &RedEyeYanYaoShui::Up);
}

HongYanGame* RedEyeYanYaoShui::Game() { return TreatTool::FindGame(theGame, node()).get(); }

void RedEyeYanYaoShui::Down() {
  if (isUsed) return;
  if (soundID == 0) soundID = PlaySound(SoundType::diyanyaoshui, true);
  if (theObj) {
    Tweens::Kill(*theObj);
    Tweens::LocalRotate(*theObj, {0, 0, kBottleTilt}, kTiltSeconds);
  }
  // Out of the hand before HideHandGroup is called below, or the bottle would slide away with the
  // hand and be hidden with its slot.
  if (HongYanGame* game = Game()) TreatTool::LeaveHand(node(), game->node());
  if (theEffect) theEffect->Play();
  MiNiEvent::HideHandGroup()();
  hitting = StartRoutine(HitFun());
}

void RedEyeYanYaoShui::StopDrip() {
  StopSound(soundID);
  soundID = 0;
}

Task RedEyeYanYaoShui::HitFun() {
  while (true) {
    // The wait comes first, so a quick tap gives no drop, and each continue below leads back to
    // it.
    co_await Seconds(kDripEvery);
    HongYanGame* game = Game();
    if (!col || !game) continue;
    for (const Ref<RedEyeHitTar>& eye : HitSth::HitSthOnDrag<RedEyeHitTar>(*col)) {
      if (eye->isOver) continue;
      eye->TreatEyeFun();
      break;
    }
    if (!game->IsGameOver()) continue;
    StopDrip();
    // Set before Finish lets go of the finger, so that Up leaves the finished bottle to its last
    // fall and does not send it back to the hand.
    isUsed = true;
    TreatTool::Finish(*this);
    if (theEffect) theEffect->Stop();
    Tweens::Kill(node());
    if (theObj) Tweens::LocalRotate(*theObj, Vec3(0), kTiltSeconds);
    // It stays where it fell: the game is over.
    TreatTool::DropOut(node()).OnComplete(this, [] { MiNiEvent::OverOneStep()(StepType::redEye_yanyaoshui); });
    co_return;
  }
}

void RedEyeYanYaoShui::Up() {
  StopDrip();
  hitting.Stop();
  if (isUsed) return;
  if (theEffect) theEffect->Stop();
  if (theObj) {
    Tweens::Kill(*theObj);
    theObj->SetLocalAngles(Vec3(0));
  }
  // Out of reach while it falls. ShowShouGroupFun turns touches on again for the tools below the
  // hand, which is why BackToRest has to put the bottle there first.
  SetCanTouch(false);
  Tweens::Kill(node());
  TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this] {
    BackToRest();
    HongYanGame* game = Game();
    if (game && !game->IsGameOver() && game->theHand) game->theHand->ShowShouGroupFun(StepType::redEye_yanyaoshui);
  });
}

}  // namespace tt
