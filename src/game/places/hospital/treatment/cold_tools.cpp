/*
 * Drives the boxes and tools that the finger uses in the cold treatment. Pressing a tool starts
 * its HitFun routine, which samples at intervals what the collider covers, and letting go stops
 * it. On success the tool sets isUsed and raises MiNiEvent::OverOneStep, at once or after its
 * animation, which moves the game on. Let go too soon, it drops out and the hand brings the same
 * slot again. Tissues and pills are copies handed out by boxes, while the other tools go back to
 * their rest.
 */
#include "game/places/hospital/treatment/cold_tools.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/places/hospital/treatment/cold_game.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TreatCopyBox);
DEFINE_TYPE(GanMaoZhiJinHe);
DEFINE_TYPE(GanMaoYaoHe);
DEFINE_TYPE(TreatMouthCopy);
DEFINE_TYPE(GanMaoZhiJin);
DEFINE_TYPE(GanMaoYaoWan);
DEFINE_TYPE(GanMaoTool);
DEFINE_TYPE(GanMaoTiWenJi);
DEFINE_TYPE(GanMaoBingHu);
DEFINE_TYPE(GanMaoHuiWenJi);
DEFINE_TYPE(GanMaoShuiBei);

namespace {

constexpr float kMouthEvery = 0.5f, kThermometerEvery = 0.5f, kIceEvery = 0.5f, kWarmerEvery = 1;
constexpr float kBlinkSeconds = 0.15f;
constexpr int kBlinkLoops = 5;
constexpr float kFallDelay = 0.5f, kWarmerFallDelay = 1;
constexpr float kPotTilt = 19, kTiltSeconds = 0.3f;
constexpr float kPillHop = 5, kPillHopSeconds = 0.5f, kPillShrinkSeconds = 0.36f;
constexpr float kCupToMouthSeconds = 0.3f, kCupTilt = 45, kCupTiltSeconds = 0.5f, kPourSeconds = 0.5f,
                kCupUprightSeconds = 0.3f;

const Color kDigitsHidden{0, 0, 0, 0};

// Gives the first spot in the wanted state, or null if there is none. With spots in states 1, 2
// and 0 under the tool and state 2 asked for, it returns the second.
template <class T>
Ref<T> FirstIn(const std::vector<Ref<T>>& hits, int state) {
  const auto found =
      std::find_if(hits.begin(), hits.end(), [state](const Ref<T>& spot) { return spot->theType == state; });
  return found == hits.end() ? nullptr : *found;
}

Ref<HandGroupTool> HandOf(GanMaoGame* game) { return game ? game->theHand : nullptr; }

}  // namespace

// The boxes

TreatCopyBox::TreatCopyBox() : takeSound(SoundType::none) {}

void TreatCopyBox::Start() {
  canMove = false;
  if (copy) copy->node().SetActive(false);
  onTouchDown.Add(this, &TreatCopyBox::Give);
}

GanMaoYaoHe::GanMaoYaoHe() { takeSound = SoundType::najiaonang; }

void TreatCopyBox::Give() {
  if (!copy) return;
  if (takeSound != SoundType::none) PlaySound(takeSound);
  // Stops another press from making a second copy while the first is in use.
  SetCanTouch(false);
  const Ref<HandGroupTool> hand = node().GetAbove<HandGroupTool>();
  // Made beside the hand rather than below it, so the copy does not follow the hand's own
  // movement.
  Node& made = Duplicate(copy->node(), hand ? hand->node().Parent() : node().Parent());
  // The original and the copy can have different parents, so the world position is used to make
  // the copy appear exactly over the original.
  made.SetPosition(copy->node().Position());
  made.SetActive(true);
  // One press both opens the box and drags the copy. The finger's id is read before the box's
  // touch is ended, and the new item is then pressed with that same finger.
  const int finger = fingerId;
  TouchFrame::RemoveTouchItem_Up(*this, true);
  if (const Ref<TouchItem> taken = made.Get<TouchItem>()) TouchFrame::AddTouchItem_Down(*taken, finger);
  MiNiEvent::HideHandGroup()();
}

// A tissue or a pill

TreatMouthCopy::TreatMouthCopy() { touchDownSoundType = SoundType::none; }

void TreatMouthCopy::OnCreate() {
  Base::OnCreate();
  col = TreatTool::HitBox(node());
  onTouchDown.Add(this, &TreatMouthCopy::Down);
  onTouchUp.Add(this, &TreatMouthCopy::Up);
}

GanMaoGame* TreatMouthCopy::Game() { return TreatTool::FindGame(theGame, node()).get(); }

void TreatMouthCopy::Down() {
  if (isUsed) return;
  if (GanMaoGame* game = Game()) TreatTool::LeaveHand(node(), game->node());
  Taken();
  hitting = StartRoutine(HitFun());
}

void TreatMouthCopy::Taken() {}

Task TreatMouthCopy::HitFun() {
  while (true) {
    // The wait comes first, so tests fall at 0.5 s, 1 s, 1.5 s and so on. A copy that reaches the
    // mouth at 0.6 s is noticed at 1 s, if it is still there.
    co_await Seconds(kMouthEvery);
    if (!col) continue;
    const std::vector<Ref<MouthHitTar>> mouths = HitSth::HitSthOnDrag<MouthHitTar>(*col);
    if (mouths.empty()) continue;
    TreatTool::Sparkle(node().Position());
    // Set before Finish and Use, because Up checks it and would otherwise drop a copy that is
    // already at the mouth.
    isUsed = true;
    col->SetEnabled(false);
    TreatTool::Finish(*this);
    Use(mouths.front()->node());
    co_return;
  }
}

void TreatMouthCopy::Up() {
  hitting.Stop();
  if (isUsed) return;
  // While it falls, the copy can neither hit anything nor be caught again.
  if (col) col->SetEnabled(false);
  SetCanTouch(false);
  Tweens::Kill(node());
  const StepType slot = Step();
  const Ref<HandGroupTool> hand = HandOf(Game());
  TreatTool::DropOut(node()).OnComplete(this, [this, slot, hand] {
    // The box returns once the copy has finished falling. The copy itself is not reused, since the
    // next press on the box makes a new one.
    if (hand) hand->ShowShouGroupFun(slot);
    node().Destroy();
  });
}

void GanMaoZhiJin::Use(Ref<Node>) {
  MiNiEvent::OverOneStep()(Step());
  node().SetActive(false);
}

void GanMaoYaoWan::Taken() { MiNiEvent::SetShouGroupHint()(false); }

void GanMaoYaoWan::Use(Ref<Node> mouth) {
  Tweens::Kill(node());
  // Runs apart from the sampling routine, which Up stops when the finger lets go; the hop must go
  // on after that.
  StartRoutine(Swallow(mouth));
}

Task GanMaoYaoWan::Swallow(Ref<Node> mouth) {
  const Vec3 to = mouth->Position();
  // The hop is measured from the screen's middle rather than from the world's, so that it is the same wherever the
  // view stands.
  const float middle = Game() ? Game()->node().Position().y : 0;
  // With the mouth at y 2, the pill at -1 and the middle at 0, the height is 2 - 0 + 5 = 7.
  const float height = std::max(to.y, node().Position().y) - middle + kPillHop;
  co_await Tweens::Jump(node(), to, height, 1, kPillHopSeconds);
  co_await Tweens::Scale(node(), 0, kPillShrinkSeconds);
  // Reported once the pill has shrunk away, so the cup is not called for while the pill is still
  // in the air.
  MiNiEvent::OverOneStep()(Step());
  node().SetActive(false);
}

// The tools that go back to their slots

void GanMaoTool::OnCreate() {
  Base::OnCreate();
  col = TreatTool::HitBox(node());
  onTouchDown.Add(this, &GanMaoTool::Down);
  // Sampling is stopped here rather than in Up, so an override that returns early cannot leave it
  // running.
  onTouchUp.Add(this, [this] {
    hitting.Stop();
    Up();
  });
}

GanMaoGame* GanMaoTool::Game() { return TreatTool::FindGame(theGame, node()).get(); }

Task GanMaoTool::HitFun() { co_return; }

void GanMaoTool::Down() {
  if (isUsed) return;
  Taken();
  hitting = StartRoutine(HitFun());
}

void GanMaoTool::Taken() {
  // The tool is moved out of the hand before the hand group is hidden, so that it does not vanish
  // with it.
  if (GanMaoGame* game = Game()) TreatTool::LeaveHand(node(), game->node());
  MiNiEvent::HideHandGroup()();
}

void GanMaoTool::Up() {}

void GanMaoTool::GoBack(StepType slot) {
  // Touch is off during the fall, so that the finger and the tween do not both move the tool.
  SetCanTouch(false);
  Tweens::Kill(node());
  const Ref<HandGroupTool> hand = HandOf(Game());
  TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this, slot, hand] {
    // The tool is at rest and upright again before the hand shows its slot.
    BackToRest();
    SetLocalAngle(Vec3(0));
    if (hand) hand->ShowShouGroupFun(slot);
  });
}

// The thermometer

void GanMaoTiWenJi::OnCreate() {
  Base::OnCreate();
  Dark();
}

void GanMaoTiWenJi::Dark() {
  if (redPic) redPic->color.a = 0;
  if (shuziPic) shuziPic->color = kDigitsHidden;
}

void GanMaoTiWenJi::OnDisable() {
  Base::OnDisable();
  theT.Kill();
}

Task GanMaoTiWenJi::HitFun() {
  while (true) {
    co_await Seconds(kThermometerEvery);
    GanMaoGame* game = Game();
    if (!col || !game) continue;
    // Asks for state 0, so a spot that was already measured is passed over even if the thermometer
    // rests on it.
    const Ref<GanMaoFireHitTar> spot = FirstIn(HitSth::HitSthOnDrag<GanMaoFireHitTar>(*col), 0);
    if (!spot || !canHit) continue;
    // Closed until the blink ends, which takes 5 x 0.15 = 0.75 s. After a reading at 0.5 s the
    // test at 1 s is refused, and the one at 1.5 s can measure the next spot.
    canHit = false;
    spot->StartShowFun();
    Blink();
    // Asked after StartShowFun has moved this spot to 1, so the third reading is the one that
    // makes it true.
    if (!game->IsOverCeWen()) continue;
    isUsed = true;
    TreatTool::Finish(*this);
    Tweens::Kill(node());
    // The fall is delayed but the event below goes out at once, so the hand is already asked for
    // the ice pot while the thermometer is still in view.
    TreatTool::DropOut(node()).SetDelay(kFallDelay).OnComplete(this, [this] {
      Dark();
      // Hidden first, so the jump from the end of the fall back to the rest position is not seen.
      node().SetActive(false);
      BackToRest();
    });
    MiNiEvent::OverOneStep()(StepType::cold_tiwenji);
    co_return;
  }
}

void GanMaoTiWenJi::Blink() {
  if (redPic) redPic->color.a = 1;
  if (!shuziPic) return;
  shuziPic->color = Color::White();
  theT.Kill();
  // An odd number of yoyo loops ends on the faded side: out, in, out, in, out. Dark therefore
  // takes over without a visible jump.
  theT = Tweens::Fade(*shuziPic, 0, kBlinkSeconds).SetLoops(kBlinkLoops, LoopType::Yoyo).OnComplete(this, [this] {
    Dark();
    canHit = true;
  });
}

void GanMaoTiWenJi::Up() {
  if (isUsed) return;
  SetCanTouch(false);
  Tweens::Kill(node());
  const Ref<HandGroupTool> hand = HandOf(Game());
  TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this, hand] {
    // Ready to measure on its return, even if it was let go in the middle of a blink.
    canHit = true;
    BackToRest();
    if (hand) hand->ShowShouGroupFun(StepType::cold_tiwenji);
  });
}

// The ice pot

void GanMaoBingHu::Taken() {
  Tweens::Kill(node());
  Tweens::LocalRotate(node(), {0, 0, kPotTilt}, kTiltSeconds);
  Base::Taken();
  if (theEffect) theEffect->Play();
}

Task GanMaoBingHu::HitFun() {
  // A round is two samples half a second apart, then another half second of waiting. A pot held
  // over a measured spot from the start cools it at 1 s; the next round samples at 1.5 s and can
  // cool another at 2 s.
  co_await Seconds(kIceEvery);
  while (true) {
    GanMaoGame* game = Game();
    if (!col || !game) co_return;
    const std::vector<Ref<GanMaoFireHitTar>> before = HitSth::HitSthOnDrag<GanMaoFireHitTar>(*col);
    co_await Seconds(kIceEvery);
    const Ref<GanMaoFireHitTar> spot = FirstIn(HitSth::HitSthOnDrag<GanMaoFireHitTar>(*col), 1);
    // Only a spot that the pot has stayed over is cooled, not one it was swept across.
    if (spot && std::find(before.begin(), before.end(), spot) != before.end()) {
      PlaySound(SoundType::dongxijun);
      spot->JiangWenFun();
      if (game->IsOverJiangWen()) {
        TreatTool::Sparkle(col->node().Position());
        isUsed = true;
        TreatTool::Finish(*this);
        if (theEffect) theEffect->Stop();
        Tweens::Kill(node());
        const Ref<HandGroupTool> hand = game->theHand;
        TreatTool::DropOut(node()).SetDelay(kFallDelay).OnComplete(this, [this, hand] {
          node().SetActive(false);
          BackToRest();
          if (hand) hand->ShowShouGroupFun(StepType::cold_suibing);
        });
        MiNiEvent::OverOneStep()(StepType::cold_jiangwen);
        co_return;
      }
    }
    co_await Seconds(kIceEvery);
  }
}

void GanMaoBingHu::Up() {
  Tweens::Kill(node());
  Tweens::LocalRotate(node(), Vec3(0), kTiltSeconds);
  if (theEffect) theEffect->Stop();
  if (isUsed) return;
  SetCanTouch(false);
  const Ref<HandGroupTool> hand = HandOf(Game());
  TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this, hand] {
    BackToRest();
    SetLocalAngle(Vec3(0));
    if (hand) hand->ShowShouGroupFun(StepType::cold_jiangwen);
  });
}

// The warmer

Task GanMaoHuiWenJi::HitFun() {
  while (true) {
    // One sample is enough here, without the ice pot's second check. At most one spot is warmed at
    // each test, so three spots need at least three seconds.
    co_await Seconds(kWarmerEvery);
    GanMaoGame* game = Game();
    if (!col || !game) continue;
    const std::vector<Ref<GanMaoFireHitTar>> over = HitSth::HitSthOnDrag<GanMaoFireHitTar>(*col);
    if (over.empty()) continue;
    const Ref<GanMaoFireHitTar> spot = FirstIn(over, 2);
    // The warmer is over spots but none is frozen, so the effect stops. Over no spot at all, the
    // check above leaves the effect as it was.
    if (!spot) {
      if (theEffect) theEffect->Stop();
      continue;
    }
    PlaySound(SoundType::shaxijun);
    if (theEffect) theEffect->Play();
    spot->HuiWenFun();
    if (!game->IsOverHuiWen()) continue;
    TreatTool::Sparkle(col->node().Position());
    isUsed = true;
    TreatTool::Finish(*this);
    Tweens::Kill(node());
    TreatTool::DropOut(node())
        .SetDelay(kWarmerFallDelay)
        .OnStart(this,
                 [this] {
                   if (theEffect) theEffect->Stop();
                 })
        .OnComplete(this, [this] {
          node().SetActive(false);
          BackToRest();
        });
    MiNiEvent::OverOneStep()(StepType::cold_suibing);
    co_return;
  }
}

void GanMaoHuiWenJi::Up() {
  if (isUsed) return;
  if (theEffect) theEffect->Stop();
  GoBack(StepType::cold_suibing);
}

// The cup

void GanMaoShuiBei::OnCreate() {
  Base::OnCreate();
  if (const Ref<Node> water = node().Find("water")) waterPic = water->Get<SpriteRenderer>();
}

Task GanMaoShuiBei::HitFun() {
  while (true) {
    co_await Seconds(kMouthEvery);
    if (!col || HitSth::HitSthOnDrag<MouthHitTar>(*col).empty()) continue;
    TreatTool::Sparkle(node().Position());
    isUsed = true;
    TreatTool::Finish(*this);
    Tweens::Kill(node());
    // Its own routine, since letting go of the finger stopped this one.
    StartRoutine(Drink());
    co_return;
  }
}

Task GanMaoShuiBei::Drink() {
  // Each awaited movement ends before the next begins. The step is reported last, when the cup has
  // fallen, gone back to rest and been refilled, so the happy ending does not start while the
  // patient is still drinking.
  co_await Tweens::LocalMove(node(), heShuiPos, kCupToMouthSeconds);
  GanMaoGame* game = Game();
  if (game && game->theRen) game->theRen->Play("chi/he");
  co_await Tweens::LocalRotate(node(), {0, 0, kCupTilt}, kCupTiltSeconds);
  PlaySound(SoundType::heshui);
  if (waterPic) co_await Tweens::Fade(*waterPic, 0, kPourSeconds);
  // Not awaited, so the drop begins while the cup is still turning upright.
  Tweens::LocalRotate(node(), Vec3(0), kCupUprightSeconds);
  co_await TreatTool::DropOut(node());
  node().SetActive(false);
  BackToRest();
  if (waterPic) waterPic->color.a = 1;
  MiNiEvent::OverOneStep()(StepType::cold_heshui);
}

void GanMaoShuiBei::Up() {
  if (isUsed) return;
  SetCanTouch(false);
  Tweens::Kill(node());
  const Ref<HandGroupTool> hand = HandOf(Game());
  TreatTool::DropOut(node(), TreatTool::kMinDropSeconds).OnComplete(this, [this, hand] {
    BackToRest();
    SetLocalAngle(Vec3(0));
    if (waterPic) waterPic->color.a = 1;
    if (hand) hand->ShowShouGroupFun(StepType::cold_heshui);
  });
}

}  // namespace tt
