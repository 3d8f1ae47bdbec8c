/*
 * Runs the cold treatment as a chain of steps. A tool reports a finished step through
 * MiNiEvent::OverOneStep, and the game answers by changing the patient's animation, resizing the
 * thermometer bar and having the hand bring what comes next. The fever spots hold their progress
 * in theType: the tools advance it, and AllAre reads it to tell whether a step is complete.
 */
#include "game/places/hospital/treatment/cold_game.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/places/hospital/treatment/treatment_tool.h"

namespace tt {

DEFINE_TYPE(GanMaoFireHitTar);
DEFINE_TYPE(GanMaoWenDuJi);
DEFINE_TYPE(GanMaoGame);

namespace {

constexpr float kFlameGrowSeconds = 0.5f, kBob = 0.5f, kBobSeconds = 1;
constexpr float kBarSeconds = 0.5f, kDisplaySlideSeconds = 1;
constexpr float kSneezeEvery = 2;

}  // namespace

// The fever spots

void GanMaoFireHitTar::InitToolFun() {
  theType = 0;
  // The endless bob begun in StartShowFun would otherwise go on moving the spot after it is put
  // back at rootPos.
  Tweens::Kill(node());
  if (huomiao) huomiao->node().SetLocalScale(Vec3(0));
  node().SetLocalPosition(rootPos);
  for (const Ref<Node>& shown :
       {huomiao ? huomiao->node() : Ref<Node>(), bingsui ? bingsui->node() : Ref<Node>(), bing})
    if (shown) shown->SetActive(false);
}

void GanMaoFireHitTar::StartShowFun() {
  // Each change of state accepts only the state before it, so a spot goes 0, 1, 2, 3 in order and
  // a repeated call does nothing.
  if (theType != 0) return;
  PlaySound(SoundType::liangtiwen);
  StopHintFun();
  theType = 1;
  if (!huomiao) return;
  huomiao->node().SetActive(true);
  // The bob waits until the flame has grown. It moves the spot's own node, between rootPos.y and
  // rootPos.y + 0.5, and cooling or warming the spot leaves it running.
  Tweens::Scale(huomiao->node(), 1, kFlameGrowSeconds).OnComplete(this, [this] {
    Tweens::LocalMoveY(node(), rootPos.y + kBob, kBobSeconds).SetLoops(-1, LoopType::Yoyo);
  });
}

void GanMaoFireHitTar::JiangWenFun() {
  if (theType != 1) return;
  theType = 2;
  if (huomiao) huomiao->node().SetActive(false);
  if (bing) bing->SetActive(true);
}

void GanMaoFireHitTar::HuiWenFun() {
  if (theType != 2) return;
  // The state advances before the art is looked for, so a spot without bingsui still counts as
  // warmed in AllAre.
  theType = 3;
  if (bing) bing->SetActive(false);
  if (!bingsui) return;
  bingsui->node().SetActive(true);
  bingsui->Play("moren");
}

void GanMaoFireHitTar::ShowHintFun() {
  if (hintEffect) hintEffect->Play();
}

void GanMaoFireHitTar::StopHintFun() {
  if (hintEffect) hintEffect->Stop();
}

// The thermometer at the side

SpriteRenderer& GanMaoWenDuJi::Bar() {
  if (!tiaoSp) tiaoSp = node().FindDeep("wendutiao")->Require<SpriteRenderer>();
  return *tiaoSp;
}

Vec2 GanMaoWenDuJi::BarSize() { return Bar().size; }

void GanMaoWenDuJi::InitToolFun() {
  Vec3 at = node().LocalPosition();
  at.x = hideX;
  node().SetLocalPosition(at);
  // A bar still changing size would overwrite the one set next.
  growing.Kill();
  Bar().size = rootSize;
}

void GanMaoWenDuJi::StartShow() {
  Tweens::Kill(node());
  Tweens::LocalMoveX(node(), showX, kDisplaySlideSeconds);
}

void GanMaoWenDuJi::ShowSize(Vec2 size) {
  // The running change is stopped before the bar is read, so a new one starts from wherever the
  // bar stands. With the default sizes only the height moves, for example from 0.95 to 2.9 for
  // badSize1.
  growing.Kill();
  const Vec3 from(Bar().size, 0);
  growing = Tweens::Between(*this, from, Vec3(size, 0), kBarSeconds, [this](Vec3 now) {
              Bar().size = Vec2(now);
            }).OnComplete(this, [this, size] { Bar().size = size; });
}

// The game

void GanMaoGame::InitGameFun() {
  Base::InitGameFun();
  if (wenduji) wenduji->InitToolFun();
  if (theHand) theHand->InitHandFun();
  for (const Ref<GanMaoFireHitTar>& spot : {theFire1, theFire2, theFire3})
    if (spot) spot->InitToolFun();
}

void GanMaoGame::StartGameFun(Ref<Skeleton> illRen) {
  theRen = illRen;
  if (theRen) {
    theRen->Loop("xiaoyouxi/ganmao").onStart.Add(this, [] { PlaySound(SoundType::dapenti); });
  }
  if (wenduji) wenduji->StartShow();
  if (theHand) theHand->ShowShouGroupFun(StepType::cold_cabiti);
  // The routine loops without end, so it is kept in order to be stopped when the nose is wiped or
  // the game is destroyed.
  sneezing = StartRoutine(PlayDaPenTi());
}

Task GanMaoGame::PlayDaPenTi() {
  while (true) {
    PlaySound(SoundType::dapenti);
    co_await Seconds(kSneezeEvery);
  }
}

void GanMaoGame::OverOneStep(StepType theStep) {
  Base::OverOneStep(theStep);
  switch (theStep) {
    case StepType::cold_cabiti:
      sneezing.Stop();
      PlaySound(SoundType::xingbiti);
      if (theRen) {
        // The thermometer is called for only when this animation ends. With no patient there is
        // nothing to wait for, so the game goes on at once.
        theRen->Play("xinzeng/xingbiti").onComplete.Add(this, [this] { AfterNoseBlown(); });
      } else {
        AfterNoseBlown();
      }
      break;
    case StepType::cold_tiwenji:
      if (wenduji) wenduji->ShowBadSize1();
      if (theHand) theHand->ShowShouGroupFun(StepType::cold_jiangwen);
      break;
    case StepType::cold_jiangwen:
      // The ice pot calls for the warmer itself, once it has fallen away.
      if (wenduji) wenduji->ShowBadSize2();
      if (theRen) theRen->Loop("xinzeng/bushufu");
      break;
    case StepType::cold_suibing:
      if (wenduji) wenduji->ShowRightSize();
      if (theRen) theRen->Loop("xinzeng/lianhong");
      if (theHand) theHand->ShowShouGroupFun(StepType::cold_chiyao);
      break;
    case StepType::cold_chiyao:
      if (theHand) theHand->ShowShouGroupFun(StepType::cold_heshui);
      break;
    case StepType::cold_heshui:
      OverGameFun();
      break;
    default:
      break;
  }
}

void GanMaoGame::AfterNoseBlown() {
  if (theRen) theRen->Loop("xinzeng/maohan");
  if (theHand) theHand->ShowShouGroupFun(StepType::cold_tiwenji);
  for (const Ref<GanMaoFireHitTar>& spot : {theFire1, theFire2, theFire3})
    if (spot) spot->ShowHintFun();
}

void GanMaoGame::OverGameFun() {
  Base::OverGameFun();
  PlayCheer();
  MiNiEvent::OverMiNiGame()(TreatSickType::cold);
}

void GanMaoGame::OnDestroy() {
  Base::OnDestroy();
  sneezing.Stop();
}

bool GanMaoGame::AllAre(int state) const {
  // All three spots must be set: a null one makes the answer false, and the tools would not see
  // their step as done. States 1, 1 and 0 also give false for AllAre(1).
  for (const Ref<GanMaoFireHitTar>& spot : {theFire1, theFire2, theFire3})
    if (!spot || spot->theType != state) return false;
  return true;
}

}  // namespace tt
