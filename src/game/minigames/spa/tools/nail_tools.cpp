#include "game/minigames/spa/tools/nail_tools.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/spa/tools/hand_moves.h"
#include "game/minigames/spa/tools/spa_paw.h"

namespace tt {

DEFINE_TYPE(PolishNail);
DEFINE_TYPE(NailBuffing);

namespace {

/// The filing dust stays this long after the file last did some good.
constexpr double kEffectLinger = 1;
/// A finger that has moved less than this (squared) has not moved.
constexpr float kStill = 1e-10f;

/// The nails below `paw`: "nails_2" holds one with a collider for each nail, and "nails_3" the picture of its
/// progress, in the same order. Both are shown, and each progress picture is cleared.
template <class Detail, class Fill>
std::vector<Detail> CollectNails(const Node* paw, Fill fill) {
  std::vector<Detail> nails;
  const Ref<Node> areas = paw ? paw->Find("nails_2") : nullptr;
  const Ref<Node> progress = paw ? paw->Find("nails_3") : nullptr;
  if (!areas || !progress) return nails;
  areas->SetActive(true);
  progress->SetActive(true);
  for (int i = 0; i < areas->ChildCount() && i < progress->ChildCount(); ++i) {
    Node& area = areas->Child(i);
    Node& picture = progress->Child(i);
    picture.SetActive(true);
    Detail nail;
    nail.nailColl2D = area.Get<Collider>();
    // What has no area to work on is no nail of this tool's.
    if (!nail.nailColl2D) continue;
    // A nail finished before the reset is worked on again from nothing, rather than left untouchable for ever.
    if (nail.nailColl2D) nail.nailColl2D->SetEnabled(true);
    fill(nail, area, picture);
    nails.push_back(nail);
  }
  return nails;
}

void HideNailAreas(const Node* paw) {
  if (const Ref<Node> areas = paw ? paw->Find("nails_2") : nullptr) areas->SetActive(false);
}

}  // namespace

// The file

void PolishNail::Start() {
  DragHand::Start();
  if (const Ref<Node> hit = node().FindDeep("hit")) hitColl2D = hit->Get<Collider>();
  Reset2Def();
}

// Put away or gone with the salon while she holds it, it is not heard on.
void PolishNail::OnDisable() {
  DragHand::OnDisable();
  tt::StopSound(polish_audioId);
  polish_audioId = -1;
}

void PolishNail::Reset2Def() {
  DragHand::Reset2Def();
  SetCanTouch(true);
  canMove = true;
  finCount = 0;
  const SpaPaw paw = SpaPaw::Of(node());
  nailDetails = CollectNails<NailDetail>(paw.backPaw.get(), [](NailDetail& nail, Node& area, Node& picture) {
    nail.nailSR = area.Get<SpriteRenderer>();
    if (nail.nailSR) nail.nailSR->color.a = 1;
    nail.polistNailTf = picture;
    nail.tarSR = picture.Get<SpriteRenderer>();
    if (nail.tarSR) nail.tarSR->color.a = 0;
  });
}

void PolishNail::ShowEffect(bool shown) {
  if (anim && anim->node().ActiveSelf() != shown) anim->node().SetActive(shown);
}

void PolishNail::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
  tt::StopSound(polish_audioId);
  polish_audioId = PlaySound(SoundType::nail_polish, true);
  lastTouchPos_W = startTouchPos_W;
}

void PolishNail::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (nailDetails.empty()) return FinishWork(true);
  const Vec3 moved = touchPos_W - lastTouchPos_W;
  if (!hitColl2D || glm::dot(moved, moved) < kStill) return;
  lastTouchPos_W = touchPos_W;
  const Rect file = hitColl2D->Bounds();
  bool polished = false;
  for (NailDetail& nail : nailDetails) {
    if (!nail.nailColl2D || !nail.nailColl2D->Enabled() || !nail.nailColl2D->Bounds().Overlaps(file)) continue;
    const float dull = (nail.nailSR ? nail.nailSR->color.a : 0) - Time::Delta() * addSpeed;
    if (nail.nailSR) nail.nailSR->color.a = std::max(dull, 0.f);
    if (nail.tarSR) nail.tarSR->color.a = std::min(1 - dull, 1.f);
    if (dull > 0) {
      polished = true;
      continue;
    }
    nail.nailColl2D->SetEnabled(false);
    if (++finCount < static_cast<int>(nailDetails.size())) continue;
    FinishWork(true);
    HideNailAreas(SpaPaw::Of(node()).backPaw.get());
    return;
  }
  if (!polished) return;
  lastActive = Time::Now();
  ShowEffect(true);
}

void PolishNail::Update() {
  if (Time::Now() - lastActive > kEffectLinger) ShowEffect(false);
}

void PolishNail::OnTouchUp() {
  DragHand::OnTouchUp();
  tt::StopSound(polish_audioId);
  polish_audioId = -1;
  ShowEffect(false);
  if (!isWorkFin && canMove) ReturnToRest();
}

// The buffer

void NailBuffing::Start() {
  DragHand::Start();
  downPoint = node().FindDeep("downPoint");
  hitPoint = node().FindDeep("hit");
  Reset2Def();
}

void NailBuffing::OnDisable() {
  DragHand::OnDisable();
  StopWorkSound();
}

void NailBuffing::Reset2Def() {
  DragHand::Reset2Def();
  SetCanTouch(true);
  canMove = true;
  finCount = 0;
  nailDetails = CollectNails<NailDetail>(SpaPaw::Of(node()).frontPaw.get(), [](NailDetail& nail, Node&, Node& picture) {
    nail.buffingNailSR = picture.Get<SpriteRenderer>();
    if (nail.buffingNailSR) nail.buffingNailSR->color.a = 0;
  });
}

void NailBuffing::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
  StopWorkSound();
  if (workSound != SoundType::none) work_audioId = PlaySound(workSound, true);
}

void NailBuffing::StopWorkSound() {
  tt::StopSound(work_audioId);
  work_audioId = -1;
}

void NailBuffing::OnTouchDragMoving() {
  CapAtBottomEdge(downPoint);
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (nailDetails.empty()) return FinishWork(true);
  if (!hitPoint) return;
  const Vec2 pad = Vec2(hitPoint->Position());
  bool buffed = false;
  for (NailDetail& nail : nailDetails) {
    if (!nail.nailColl2D || !nail.nailColl2D->Enabled() || !nail.nailColl2D->Bounds().Contains(pad)) continue;
    const float shine = (nail.buffingNailSR ? nail.buffingNailSR->color.a : 1) + Time::Delta() * addSpeed;
    if (nail.buffingNailSR) nail.buffingNailSR->color.a = std::min(shine, 1.f);
    buffed = true;
    if (shine < 1) continue;
    nail.nailColl2D->SetEnabled(false);
    if (++finCount < static_cast<int>(nailDetails.size())) continue;
    if (ps) ps->Stop();
    FinishWork(true);
    HideNailAreas(SpaPaw::Of(node()).frontPaw.get());
    return;
  }
  if (!ps) return;
  if (!buffed) {
    ps->Stop();
  } else if (!ps->IsEmitting()) {
    ps->Play();
  }
}

void NailBuffing::OnTouchUp() {
  DragHand::OnTouchUp();
  StopWorkSound();
  if (ps) ps->Stop();
  if (!isWorkFin && canMove) ReturnToRest();
}

}  // namespace tt
