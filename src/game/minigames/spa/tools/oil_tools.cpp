#include "game/minigames/spa/tools/oil_tools.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/spa/custom_sprite_render.h"
#include "game/minigames/spa/tools/hand_moves.h"
#include "game/minigames/spa/tools/spa_paw.h"
#include "game/minigames/spa/tools/tool_rules.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(OilDrop);
DEFINE_TYPE(OilHand);
DEFINE_TYPE(RubPaste);

namespace {

/// The dropper's tip hangs this far above and beside where the drop falls.
const Vec3 kDropFrom{0.15f, 1.3f, 0};
constexpr float kToDropSeconds = 0.6f;
constexpr double kToDropWait = 0.8;
constexpr float kDropGrowSeconds = 0.3f;
/// Each picture of the patch spreads this long after the one before.
constexpr float kPatchStagger = 0.1f;
/// Below the screen, counted from its bottom edge, where the dropper goes and whence the bare hand comes.
constexpr float kDropperAway = -11, kHandFrom = -10;
constexpr float kDropperAwaySeconds = 0.6f, kHandInSeconds = 0.8f;
/// How the sheen of a patch rubbed dry fades.
constexpr float kSheenFadeSeconds = 0.8f, kSheenFadeDelay = 0.2f;
constexpr float kBalmFadeSeconds = 0.8f, kBalmFadeDelay = 0.2f;
/// After the balm is rubbed in, its layer is taken away once it has faded.
constexpr float kBalmHideAfter = 1.2f;
/// How far down from the rubbing point the ray looks for the paw.
constexpr float kRayLength = 1;

Skeleton* SheenSkeleton(const SpaPaw& paw, const ClawOilDetail& target) {
  return (target.isLeftClaw ? paw.frontSkeleton : paw.secondSkeleton).get();
}

/// The sheen on the fur of the target's paw takes this alpha.
void SetSheen(const SpaPaw& paw, const ClawOilDetail& target, float alpha) {
  Skeleton* skeleton = SheenSkeleton(paw, target);
  if (!skeleton) return;
  for (std::string_view name : target.isLeftClaw ? leftOilSlotNames : rightOilSlotNames)
    if (const Ref<Slot> slot = skeleton->FindSlot(name)) slot->color = Color{1, 1, 1, alpha};
}

float OilLeft(const ClawOilDetail& target) {
  return !target.oilSRs.empty() && target.oilSRs.front() ? target.oilSRs.front()->color.a : 0;
}

void BoneToRest(const ClawOilDetail& target) {
  if (target.boneTf) target.boneTf->SetLocalPosition(target.boneDefLPos);
}

}  // namespace

namespace oil_rub {

std::vector<bool> GiveUnder(std::vector<ClawOilDetail>& targets, Vec3 hit) {
  const std::vector<RayHit> hits = Physics::RaycastAll(Vec2(hit), Physics::kDown, kRayLength);
  std::vector<bool> touched;
  for (ClawOilDetail& target : targets) {
    const bool on = target.circleColl2D && std::any_of(hits.begin(), hits.end(), [&](const RayHit& each) {
                      return each.collider.get() == target.circleColl2D.get() && each.distance <= kRubReach;
                    });
    touched.push_back(on);
    if (!target.boneTf) continue;
    if (!on) {
      BoneToRest(target);
      continue;
    }
    target.boneTf->SetActive(true);
    const Ref<Node> parent = target.boneTf->Parent();
    const Vec3 local = parent ? parent->ToLocal(hit) : hit;
    const Vec2 bone = spa_rules::SkinGive(Vec2(target.boneDefLPos), Vec2(local));
    target.boneTf->SetLocalPosition(Vec3(bone, 0));
  }
  return touched;
}

}  // namespace oil_rub

// The dropper

void OilDrop::Start() {
  DragHand::Start();
  hitTf = node().Find("hit");
  oilTf = node().Find("oil");
  diguan = node().Find("hand/diguan");
  if (diguan) diguan->SetActive(false);
  Reset2Def();
  if (oilTf) oilTf->SetLocalScale(Vec3(0));
}

// The bare hand is the dropper's: put away with it, it goes too, whoever puts the dropper away.
void OilDrop::OnDisable() {
  DragHand::OnDisable();
  if (oilHand && oilHand->node().ActiveSelf()) oilHand->DoSkip();
}

void OilDrop::ShowDiguan() {
  if (!diguan) diguan = node().Find("hand/diguan");
  if (diguan) diguan->SetActive(true);
}

void OilDrop::Reset2Def() {
  DragHand::Reset2Def();
  tarOilDetails.clear();
  const SpaPaw paw = SpaPaw::Of(node());
  const Ref<Node> oilPar = paw.root ? paw.root->FindDeep("oilPar") : nullptr;
  if (!oilPar) return;
  oilPar->SetActive(true);
  ClawOilDetail target;
  target.tarColl2D = oilPar->Get<Collider>();
  if (target.tarColl2D) target.tarColl2D->SetEnabled(true);
  target.oilSRs = oilPar->GetAllBelow<SpriteRenderer>(Search::All);
  for (const Ref<SpriteRenderer>& patch : target.oilSRs) patch->node().SetActive(false);
  const std::vector<Ref<CircleCollider>> circles = oilPar->GetAllBelow<CircleCollider>(Search::All);
  if (!circles.empty()) {
    target.circleColl2D = circles.front();
    target.circleColl2D->SetEnabled(true);
    if (paw.frontSkeleton) target.boneTf = paw.frontSkeleton->node().FindDeep(target.circleColl2D->node().Name());
    if (target.boneTf) target.boneDefLPos = target.boneTf->LocalPosition();
  }
  tarOilDetails.push_back(target);
  // The sheen stands ready on the fur, unseen until the oil is rubbed in.
  if (paw.frontSkeleton)
    for (size_t i = 0; i < leftOilSlotNames.size(); ++i)
      if (const Ref<Slot> slot = paw.frontSkeleton->FindSlot(leftOilSlotNames[i])) {
        slot->Show(leftOilAttaNames[i]);
        slot->color = Color{1, 1, 1, 0};
      }
}

void OilDrop::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
}

void OilDrop::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (tarOilDetails.empty()) return FinishWork(true);
  if (!hitTf) return;
  const Vec2 hit = Vec2(hitTf->Position());
  for (ClawOilDetail& target : tarOilDetails) {
    if (!target.tarColl2D || !target.tarColl2D->Enabled() || !target.tarColl2D->Bounds().Contains(hit)) continue;
    canMove = false;
    StartRoutine(DropOil(target));
  }
}

Task OilDrop::DropOil(ClawOilDetail target) {
  target.tarColl2D->SetEnabled(false);
  const Vec3 above = target.tarColl2D->node().Position() + kDropFrom;
  Tweens::Move(node(), hand_moves::PlacingTipAt(node(), *hitTf, Vec3(Vec2(above), 0)), kToDropSeconds)
      .SetEase(Ease::InOutSine);
  co_await Seconds(kToDropWait);

  PlaySound(SoundType::nail_oil_drop);
  if (oilTf) Tweens::Scale(*oilTf, 1, kDropGrowSeconds).From(0).SetEase(Ease::OutQuart);
  co_await Seconds(kDropGrowSeconds);

  if (oilTf) oilTf->SetLocalScale(Vec3(0));
  float delay = 0;
  for (const Ref<SpriteRenderer>& patch : target.oilSRs) {
    if (!patch) continue;
    patch->node().SetActive(true);
    Tweens::Scale(patch->node(), patch->node().LocalScale(), kDropGrowSeconds).From(0).SetDelay(delay);
    delay += kPatchStagger;
  }
  co_await Seconds(kDropGrowSeconds);

  canMove = true;
  if (++dropOilCount >= static_cast<int>(tarOilDetails.size())) {
    isWorkFin = true;
    StartRoutine(RubOil());
    SetCanTouch(false);
    TouchFrame::RemoveTouchItem_Up(*this, true);
  } else if (!HasFinger()) {
    ReturnToRest();
  }
}

// The dropper hands over to the bare hand, and reports once that has rubbed the oil in.
Task OilDrop::RubOil() {
  Tweens::LocalMoveY(node(), kDropperAway - SceneProperty::HalfScreenHeight_World(), kDropperAwaySeconds)
      .SetEase(Ease::InBack);
  co_await Seconds(kDropperAwaySeconds);

  if (!oilHand) co_return;
  oilHand->node().SetActive(true);
  oilHand->tarOilDetails = tarOilDetails;
  oilHand->SetCanTouch(false);
  const Vec3 place = oilHand->node().LocalPosition();
  Tweens::LocalMove(oilHand->node(), place, kHandInSeconds)
      .From(Vec3(place.x, kHandFrom - SceneProperty::HalfScreenHeight_World(), place.z))
      .SetEase(Ease::OutBack);
  co_await Seconds(kHandInSeconds);

  oilHand->SetCanTouch(true);
  oilHand->StartDelayHint();
  handRubbedIn = oilHand->isWorkFin;
  oilHand->onWorkFin.Add(this, [this] { handRubbedIn = true; });
  co_await Until([this] { return handRubbedIn; });
  if (oilHand) oilHand->onWorkFin.RemoveAll(this);
  onWorkFin();
}

void OilDrop::OnTouchUp() {
  if (isWorkFin) return;
  DragHand::OnTouchUp();
  if (canMove) ReturnToRest();
}

// The bare hand

// It plays its own rubbing, not the pick-up click.
OilHand::OilHand() { touchDownSoundType = SoundType::none; }

void OilHand::Start() {
  DragHand::Start();
  hitPoint = node().Find("hit");
}

// Put away or gone with the salon while she holds it, it is not heard on.
void OilHand::OnDisable() {
  DragHand::OnDisable();
  StopRubSound();
}

void OilHand::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
}

void OilHand::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (tarOilDetails.empty()) return FinishWork(true);
  if (!hitPoint) return;
  const SpaPaw paw = SpaPaw::Of(node());
  const std::vector<bool> touched = oil_rub::GiveUnder(tarOilDetails, hitPoint->Position());
  bool rubbing = false;
  for (size_t i = 0; i < tarOilDetails.size() && !isWorkFin; ++i) {
    if (!touched[i]) continue;
    ClawOilDetail& target = tarOilDetails[i];
    const float left = std::max(0.f, OilLeft(target) - Time::Delta() * fadeSpeed);
    for (const Ref<SpriteRenderer>& patch : target.oilSRs)
      if (patch) patch->color.a = left;
    SetSheen(paw, target, 1 - left);
    rubbing = left > 0;
    if (left > 0) continue;

    ++finCount;
    if (target.circleColl2D) target.circleColl2D->SetEnabled(false);
    const SpaPaw sheenPaw = paw;
    const ClawOilDetail dry = target;
    Tweens::Between(*this, 1.f, 0.f, kSheenFadeSeconds,
                    [sheenPaw, dry](float alpha) { SetSheen(sheenPaw, dry, alpha); })
        .SetEase(Ease::Linear)
        .SetDelay(kSheenFadeDelay);
    if (finCount >= static_cast<int>(tarOilDetails.size())) {
      BoneToRest(target);
      FinishWork(true);
      return;
    }
  }
  if (rubbing && rubClaw_audioId < 0) {
    rubClaw_audioId =
        PlaySound(AudioManager::RandomSoundType({SoundType::nail_oil_rub1, SoundType::nail_oil_rub2}), true);
  } else if (!rubbing && rubClaw_audioId >= 1) {
    StopRubSound();
  }
}

void OilHand::StopRubSound() {
  tt::StopSound(rubClaw_audioId);
  rubClaw_audioId = -1;
}

void OilHand::OnTouchUp() {
  DragHand::OnTouchUp();
  StopRubSound();
  if (!isWorkFin) ReturnToRest();
}

// The balm

void RubPaste::Start() {
  DragHand::Start();
  downPoint = node().FindDeep("downPoint");
  hitPoint = node().FindDeep("hit");
  Reset2Def();
  // The layer is drawn only once its surface has been made.
  for (const ClawRPDetail& layer : rpDetails)
    if (layer.paint) layer.paint->node().SetActive(false);
  StartRoutine([](RubPaste& self) -> Task {
    co_await Frames(2);
    for (const ClawRPDetail& layer : self.rpDetails)
      if (layer.paint) layer.paint->node().SetActive(true);
  }(*this));
  for (const ClawRPDetail& layer : rpDetails)
    if (layer.paint) layer.paint->onPaintFin.Add(this, [this, layer] { OnPaintFin(layer); });
}

void RubPaste::OnDisable() {
  DragHand::OnDisable();
  StopWorkSound();
}

void RubPaste::Reset2Def() {
  DragHand::Reset2Def();
  const SpaPaw paw = SpaPaw::Of(node());
  tarOilDetails = paw.oilDrop ? paw.oilDrop->tarOilDetails : std::vector<ClawOilDetail>{};
  for (const ClawOilDetail& target : tarOilDetails)
    if (target.circleColl2D) target.circleColl2D->SetEnabled(true);
  rpDetails.clear();
  const Ref<Node> rpPar = paw.frontPaw ? paw.frontPaw->FindDeep("rpPar") : nullptr;
  if (!rpPar) return;
  ClawRPDetail layer;
  layer.rpPar = rpPar;
  const std::vector<Ref<HZCustomSpriteRender>> paints = rpPar->GetAllBelow<HZCustomSpriteRender>(Search::All);
  if (!paints.empty()) layer.paint = paints.front();
  rpPar->SetActive(true);
  rpDetails.push_back(layer);
}

void RubPaste::SetPainting(bool on) {
  for (const ClawRPDetail& layer : rpDetails)
    if (layer.paint) layer.paint->canuse = on;
}

void RubPaste::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
  SetPainting(true);
  StopWorkSound();
  if (workSound != SoundType::none) work_audioId = PlaySound(workSound, true);
}

void RubPaste::StopWorkSound() {
  tt::StopSound(work_audioId);
  work_audioId = -1;
}

void RubPaste::OnTouchDragMoving() {
  CapAtBottomEdge(downPoint);
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (std::none_of(rpDetails.begin(), rpDetails.end(), [](const ClawRPDetail& layer) { return bool(layer.paint); }))
    return FinishWork(true);
  if (hitPoint) oil_rub::GiveUnder(tarOilDetails, hitPoint->Position());
}

void RubPaste::OnPaintFin(const ClawRPDetail& layer) {
  // The surface shows what is rubbed on a picture of its own below the layer, so that fades with it.
  if (layer.paint)
    for (const Ref<SpriteRenderer>& picture : layer.paint->node().GetAllBelow<SpriteRenderer>(Search::All))
      Tweens::Fade(*picture, 0, kBalmFadeSeconds).SetEase(Ease::Linear).SetDelay(kBalmFadeDelay);
  if (++finCount < static_cast<int>(rpDetails.size())) return;
  FinishWork(true);
  // A timed call rather than a routine, so that the faded layer goes even if the tool is put away first.
  Tweens::After(*this, kBalmHideAfter, [this] {
    for (const ClawRPDetail& each : rpDetails)
      if (each.rpPar) each.rpPar->SetActive(false);
  });
}

void RubPaste::OnTouchUp() {
  DragHand::OnTouchUp();
  StopWorkSound();
  if (!isWorkFin && canMove) ReturnToRest();
  for (const ClawOilDetail& target : tarOilDetails) BoneToRest(target);
  SetPainting(false);
}

}  // namespace tt
