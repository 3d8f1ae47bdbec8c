/*
 * Four dragged tools of the spa, built on DragHand: the wash towel, the foam pump with its own
 * towel, and the fur brush. They differ in how they tell that the work is done: the towels listen
 * for a paint mask to be finished, the pump grows foam under its nozzle, and the brush uses up a
 * list of fur tufts. Completion reaches the spa through onWorkFin, which its stage waits for. The
 * pump lends its list of foam areas to the foam towel by pointer, so that list must stay alive and
 * unchanged while the towel wipes.
 */
#include "game/minigames/spa/spa_tools.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skin.h"
#include "game/core/audio/sound.h"
#include "game/minigames/spa/custom_sprite_render.h"
#include "game/minigames/spa/gardener_cat_spa.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(DragTowel);
DEFINE_TYPE(CleanFoam);
DEFINE_TYPE(FoamTowel);
DEFINE_TYPE(BrushHair);

namespace {

// A disabled collider counts as not being there. Grow relies on this to retire an area once it is
// fully foamed.
bool Under(const Ref<Collider>& area, const Ref<Node>& point) {
  return area && area->Enabled() && point && area->Bounds().Contains(Vec2(point->Position()));
}

Ref<Node> SpaRoot() {
  GardenerCat_Spa* spa = GardenerCat_Spa::instance();
  return spa ? Ref<Node>(&spa->node()) : Ref<Node>();
}

// Forgets the id as well, so a later call does not try to stop a sound that has already ended.
void Stop(int& audioId) {
  StopSound(audioId);
  audioId = kNoSound;
}

}  // namespace

// The wash towel

void DragTowel::Start() {
  DragHand::Start();
  eff = node().Find("eff");
  downPoint = FindBelow("downPoint");
  if (eff) eff->SetActive(false);
}

// Finds the dirt and its mask anew and switches the mask on, which the spa's OnCreate had switched
// off. Without a spa, or without dirt in it, the towel is only put back.
void DragTowel::Reset2Def() {
  DragHand::Reset2Def();
  const Ref<Node> root = SpaRoot();
  const Ref<Node> dirt = root ? root->FindDeep("dirty") : nullptr;
  if (!dirt) return;
  tarColl2D = dirt->Get<Collider>();
  dirt->SetActive(true);
  const Ref<Node> mask = dirt->FindDeep("paint");
  paint = mask ? mask->Get<HZCustomSpriteRender>() : nullptr;
  if (!paint) return;
  paint->SetEnabled(true);
  // Each reset listens again; the check that the dirt still shows makes the extra handlers harmless.
  paint->onPaintFin.Add(this, [this] { OnDirtGone(); });
}

void DragTowel::OnTouchDown() {
  StopDelayHint();
  // The mask takes paint only while a finger holds the towel; OnTouchUp closes it again.
  if (paint) paint->canuse = true;
  Stop(audioId);
  audioId = PlaySound(washSound, true);
}

void DragTowel::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  if (eff) eff->SetActive(true);
}

void DragTowel::OnTouchUp() {
  if (!isWorkFin) StartDelayHint();
  if (eff) eff->SetActive(false);
  Stop(audioId);
  if (paint) paint->canuse = false;
  // Once the work is done the spa moves the towel to rest itself, so a second move from here would
  // compete with it.
  if (!isWorkFin) ReturnToRest();
}

void DragTowel::DoSkip() { DragHand::DoSkip(); }

void DragTowel::OnDirtGone() {
  // Hidden dirt means the wash is already settled, either by an earlier call or because Skip has
  // switched the dirt off.
  if (!tarColl2D || !tarColl2D->node().ActiveInHierarchy()) return;
  // The towel stays touchable: the spa takes it away.
  FinishWork(false);
  tarColl2D->node().SetActive(false);
}

// The foam pump

void CleanFoam::Start() {
  DragHand::Start();
  downPoint = FindBelow("downPoint");
  hitPoint = FindBelow("hit");
  if (const Ref<Node> particles = FindBelow("ps")) ps = particles->Get<ParticleSystem>();
  // The spa begins this stage without a reset, so the foam area is prepared here.
  Reset2Def();
  if (ps) ps->node().SetActive(false);
}

void CleanFoam::Reset2Def() {
  DragHand::Reset2Def();
  // The list is rebuilt from the "cFoam" area, and finCount goes back with it, because the two are
  // compared to tell when the work is done.
  tarFoamDetails.clear();
  finCount = 0;
  const Ref<Node> root = SpaRoot();
  const Ref<Node> area = root ? root->FindDeep("cFoam") : nullptr;
  if (!area) return;
  ClawFoamDetail foam;
  foam.tarColl2D = area->Get<Collider>();
  foam.tarSR = area->GetBelow<SpriteRenderer>(Search::All);
  if (const Ref<Node> mask = area->FindDeep("paint")) {
    foam.paint = mask->Get<HZCustomSpriteRender>();
    // The mask stays off while the foam grows; WipeSequence puts it in place of the drawing.
    mask->SetActive(false);
  }
  if (const Ref<Node> bubbles = area->FindDeep("Bubble")) {
    foam.bubblePS = bubbles->Get<ParticleSystem>();
    bubbles->SetActive(false);
  }
  if (foam.tarSR) {
    Node& drawing = foam.tarSR->node();
    // The full scale is read before the drawing is shrunk to a fifth of it. A drawing at scale 1.5
    // starts at 0.3 and grows back to 1.5.
    foam.tarDefScale = drawing.LocalScale().x;
    foam.tarSR->color.a = 0;
    drawing.SetLocalScale(Vec3(0.2f * foam.tarDefScale));
  }
  if (foam.tarColl2D) foam.tarColl2D->SetEnabled(true);
  area->SetActive(true);
  tarFoamDetails.push_back(foam);
}

void CleanFoam::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
  if (ps) ps->node().SetActive(true);
  Stop(bubble_audioId);
  bubble_audioId = PlaySound(bubbleSound, true);
}

void CleanFoam::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  // Every frame that the finger is down, moving or resting, the foam under the pump grows.
  for (ClawFoamDetail& area : tarFoamDetails)
    if (Under(area.tarColl2D, hitPoint)) Grow(area);
}

// Raises the foam's opacity and size by the time of one frame. With fadeSpeed 0.4 and a full scale
// of 1, growing from 0.2 takes 0.8 / 0.4 = 2 seconds, while opacity rises by 0.4 * 2.5 = 1 a
// second and is full after one.
void CleanFoam::Grow(ClawFoamDetail& area) {
  if (area.bubblePS && !area.bubblePS->node().ActiveSelf()) area.bubblePS->node().SetActive(true);
  if (!area.tarSR) return;
  const float dt = Time::Delta();
  area.tarSR->color.a += dt * fadeSpeed * 2.5f;
  Node& drawing = area.tarSR->node();
  const float scale = drawing.LocalScale().x + dt * fadeSpeed;
  if (scale < area.tarDefScale) return drawing.SetLocalScale(Vec3(scale));
  // Never larger than it is drawn.
  drawing.SetLocalScale(Vec3(area.tarDefScale));
  // Under ignores a disabled collider, so a finished area is not grown or counted again.
  if (area.tarColl2D) area.tarColl2D->SetEnabled(false);
  if (++finCount == static_cast<int>(tarFoamDetails.size())) AllFoamed();
}

void CleanFoam::AllFoamed() {
  // Set first, so that a release from here on does not send the pump back to rest against the
  // movement of WipeSequence. onWorkFin is held back until the foam has been wiped.
  isWorkFin = true;
  // The oil drops later show on these slots of the front paw; they wait there unseen.
  if (GardenerCat_Spa* spa = GardenerCat_Spa::instance(); spa && spa->leftClaw_skAnim) {
    // Maps slot to picture: "donghuayong01" shows "5mojingyou2", "donghuayong02" shows
    // "5mojingyou5", and so on to "donghuayong05" with "5mojingyou1".
    constexpr std::array<std::string_view, 5> kOilPictures{"2", "5", "3", "4", "1"};
    for (int i = 1; i <= 5; ++i) {
      const Ref<Slot> slot = spa->leftClaw_skAnim->FindSlot(fmt::format("donghuayong0{}", i));
      if (!slot) continue;
      slot->Show(fmt::format("5mojingyou{}", kOilPictures[static_cast<size_t>(i - 1)]));
      slot->color.a = 0;
    }
  }
  StartRoutine(WipeSequence(), "wipe");
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
  SetCanTouch(false);
}

// Sends the pump out, swaps the foam drawing for a mask that can be wiped, brings the foam towel
// in and waits for it. Only then does the pump report its own work as done.
Task CleanFoam::WipeSequence() {
  co_await Tweens::LocalMove(node(), showLPos, 0.3f).SetEase(Ease::InOutSine);
  co_await Seconds(0.5);
  Tweens::LocalMoveY(node(), -13 - SceneProperty::HalfScreenHeight_World(), 0.8f).SetEase(Ease::OutBack);
  co_await Seconds(1);
  for (ClawFoamDetail& area : tarFoamDetails) {
    if (area.tarSR) area.tarSR->node().SetActive(false);
    if (area.paint) area.paint->node().SetActive(true);
  }
  const Ref<FoamTowel> towel = foamTowel;
  if (towel) {
    // Must be set before the towel is switched on: FoamTowel::Start hooks the masks through this
    // pointer and hooks nothing when it is null.
    towel->tarFoamDetails = &tarFoamDetails;
    towel->node().SetActive(true);
    Node& wiper = towel->node();
    Tweens::LocalMoveY(wiper, wiper.LocalPosition().y, 0.8f)
        .From(-10 - SceneProperty::HalfScreenHeight_World())
        .SetEase(Ease::OutBack);
    towel->SetCanTouch(false);
    co_await Seconds(1);
  }
  if (towel) {
    towel->SetCanTouch(true);
    // The flag is shared because the handler stays on the towel's event after this routine has
    // ended.
    auto wiped = std::make_shared<bool>(false);
    towel->onWorkFin.Add(this, [wiped] { *wiped = true; });
    co_await Until([wiped] { return *wiped; });
  }
  // The nodes are collected now, so the delayed call depends on its own references and not on the
  // pump's list.
  std::vector<Ref<Node>> areas;
  for (ClawFoamDetail& area : tarFoamDetails)
    if (area.tarColl2D) areas.push_back(&area.tarColl2D->node());
  Tweens::After(*this, 4, [areas] {
    for (const Ref<Node>& area : areas)
      if (area) area->SetActive(false);
  });
  onWorkFin();
}

void CleanFoam::OnTouchUp() {
  DragHand::OnTouchUp();
  Stop(bubble_audioId);
  if (ps) ps->node().SetActive(false);
  if (!isWorkFin) ReturnToRest();
}

// The foam towel

void FoamTowel::Start() {
  DragHand::Start();
  downPoint = FindBelow("downPoint");
  DragHand::Reset2Def();
  if (!tarFoamDetails) return;
  // The handler keeps an index instead of a reference, and OnPatchWiped checks it against the list
  // as it is then.
  for (size_t i = 0; i < tarFoamDetails->size(); ++i)
    if (const Ref<HZCustomSpriteRender> mask = (*tarFoamDetails)[i].paint)
      mask->onPaintFin.Add(this, [this, i] { OnPatchWiped(i); });
}

void FoamTowel::OnTouchDown() {
  StopDelayHint();
  Stop(audioId);
  audioId = PlaySound(wipeSound, true);
  TakeGrabOffset();
  if (tarFoamDetails)
    for (ClawFoamDetail& area : *tarFoamDetails)
      if (area.paint) area.paint->canuse = true;
}

void FoamTowel::OnTouchUp() {
  if (!isWorkFin) StartDelayHint();
  Stop(audioId);
  if (tarFoamDetails)
    for (ClawFoamDetail& area : *tarFoamDetails)
      if (area.paint) area.paint->canuse = false;
  if (!isWorkFin) ReturnToRest();
}

void FoamTowel::OnPatchWiped(size_t index) {
  if (!tarFoamDetails || index >= tarFoamDetails->size()) return;
  ClawFoamDetail& area = (*tarFoamDetails)[index];
  if (area.bubblePS) area.bubblePS->Stop();
  if (area.paint) area.paint->node().SetActive(false);
  // The last patch finishes the towel's work, which lets WipeSequence continue. The pump lists one
  // area, so there the first patch is also the last.
  if (++finCount == static_cast<int>(tarFoamDetails->size())) FinishWork();
}

// The fur brush

void BrushHair::Start() {
  DragHand::Start();
  furs.clear();
  if (GardenerCat_Spa* spa = GardenerCat_Spa::instance(); spa && spa->backHand)
    if (const Ref<Node> tufts = spa->backHand->Find("paw/furs")) furs = tufts->GetAllBelow<Collider>(Search::All);
  downPoint = FindBelow("downPoint");
  hitPoint = FindBelow("hit");
  hitCol = hitPoint ? hitPoint->Get<Collider>() : nullptr;
  if (const Ref<Node> hairs = FindBelow("combHair")) hairPs = hairs->Get<ParticleSystem>();
  if (hairPs) hairPs->Stop();
  Reset2Def();
}

void BrushHair::Reset2Def() {
  DragHand::Reset2Def();
  SetCanTouch(true);
}

void BrushHair::InitDrag() {
  // Read at the first touch, when the paw has been dressed, so the loose hair matches the tufts of
  // the back paw.
  if (hairPs) hairPs->startColor = GardenerCat_Spa::CurrentColours().furDark;
}

void BrushHair::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
  Stop(brush_audioId);
  brush_audioId = PlaySound(brushSound, true);
}

void BrushHair::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  if (!hitCol || isWorkFin) return;
  const Rect head = hitCol->Bounds();
  // One tuft a frame, however many the head covers.
  const auto tuft = std::find_if(furs.begin(), furs.end(), [&head](const Ref<Collider>& fur) {
    return fur && fur->Enabled() && fur->Bounds().Overlaps(head);
  });
  if (tuft == furs.end()) return;
  // Copied out before the erase, which makes the iterator invalid.
  const Ref<Collider> brushed = *tuft;
  furs.erase(tuft);
  brushed->SetEnabled(false);
  brushed->node().SetActive(false);
  // Restarts the countdown in Update, so hair keeps falling while tufts are still being brushed
  // off.
  lastActive = Time::Now();
  if (hairPs && !hairPs->IsEmitting()) hairPs->Play();
  if (furs.empty()) FinishWork();
}

void BrushHair::Update() {
  constexpr double kSettleSeconds = 1;
  // Hair stops about a second after the last tuft: one brushed at 10.0 ends the emission on the
  // first frame past 11.0, even if the finger is still down.
  if (hairPs && hairPs->IsEmitting() && Time::Now() - lastActive > kSettleSeconds) hairPs->Stop();
}

void BrushHair::OnTouchUp() {
  DragHand::OnTouchUp();
  Stop(brush_audioId);
  if (!isWorkFin && canMove) ReturnToRest();
}

}  // namespace tt
