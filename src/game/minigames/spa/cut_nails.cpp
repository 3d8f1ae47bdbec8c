/*
 * Lets a finger drag a clipper over the paw's long nails and swaps a nail that it meets for its
 * short twin. Reset2Def pairs the two sets and draws the long nails back; each drag move tests the
 * point "hit" against their colliders, and a match starts the routine Cut. While Cut runs, canMove
 * is off, which keeps OnTouchUp from sending the tool back to rest; Cut does that itself if the
 * finger has gone.
 */
#include "game/minigames/spa/cut_nails.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/minigames/spa/gardener_cat_spa.h"

namespace tt {

DEFINE_TYPE(CutNails);

namespace {

/// How far a long nail is drawn back into the paw, along the way its short twin points.
constexpr float kRetract = 1.8f;
constexpr float kSnapSeconds = 0.3f;
constexpr double kShowCut = 0.3;

}  // namespace

void CutNails::Start() {
  DragHand::Start();
  // Frozen until Cut sets the time scale to 1, so the snip does not run before its first use.
  if (skAnim) skAnim->timeScale = 0;
  view = node().Find("view");
  downPoint = FindBelow("downPoint");
  hitPoint = FindBelow("hit");
  hand = node().Find("shou");
  Reset2Def();
}

void CutNails::Reset2Def() {
  DragHand::Reset2Def();
  SetCanTouch(true);
  canMove = true;
  finCount = 0;
  nailDetails.clear();
  GardenerCat_Spa* spa = GardenerCat_Spa::instance();
  if (!spa || !spa->backHand) return;
  const Ref<Node> longNails = spa->backHand->FindDeep("nails_1"), shortNails = spa->backHand->FindDeep("nails_2");
  if (!longNails || !shortNails) return;
  longNails->SetActive(true);
  shortNails->SetActive(true);
  // The two sets pair by their order.
  const int count = std::min(longNails->ChildCount(), shortNails->ChildCount());
  for (int i = 0; i < count; ++i) {
    Node& nail = longNails->Child(i);
    Node& cut = shortNails->Child(i);
    NailDetail detail;
    detail.nailColl2D = nail.Get<Collider>();
    detail.cutNailTf = &cut;
    cut.SetActive(false);
    detail.showNailLPos = nail.LocalPosition();
    const Vec3 outward = cut.LocalPosition();
    const Vec3 direction = glm::length(outward) > 1e-5f ? glm::normalize(outward) : Vec3(0);
    // With the short nail at (0, 2, 0) the direction is (0, 1, 0), so a long nail at (1, 5, 0) is
    // drawn back to (1, 3.2, 0). A short nail at its parent's origin gives no direction, and its
    // twin stays put.
    detail.hideNailLPos = detail.showNailLPos - kRetract * direction;
    nail.SetLocalPosition(detail.hideNailLPos);
    if (detail.nailColl2D) detail.nailColl2D->SetEnabled(true);
    nailDetails.push_back(detail);
  }
}

void CutNails::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
}

void CutNails::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  if (!hitPoint) return;
  const Vec2 point(hitPoint->Position());
  for (size_t i = 0; i < nailDetails.size(); ++i) {
    const Ref<Collider>& nail = nailDetails[i].nailColl2D;
    if (!nail || !nail->Enabled() || !nail->Bounds().Contains(point)) continue;
    canMove = false;
    StartRoutine(Cut(i), "cut");
    return;
  }
}

Task CutNails::Cut(size_t index) {
  // A copy, because Reset2Def may clear the vector during one of the waits below.
  const NailDetail detail = nailDetails[index];
  Collider& nail = *detail.nailColl2D;
  // Once only: the nail takes no second cut while this one plays.
  nail.SetEnabled(false);
  // The blades close where the nail's first child marks its cut.
  if (nail.node().ChildCount() > 0 && node().Parent() && hitPoint) {
    const Vec3 cutAt = node().Parent()->ToLocal(nail.node().Child(0).Position());
    // The tool's own origin is moved, so the scaled offset of "hit" is taken off: a cut at (3, 1)
    // with "hit" at (0.5, -0.2) and scale 1 gives (2.5, 1.2).
    const Vec3 to(Vec2(cutAt) - Vec2(hitPoint->LocalPosition()) * Vec2(node().LocalScale()), 0);
    Tweens::LocalMove(node(), to, kSnapSeconds).SetEase(Ease::InOutSine);
  }
  co_await Seconds(kSnapSeconds);
  if (view) view->SetActive(false);
  if (hand) hand->SetActive(false);
  if (skAnim) {
    skAnim->node().SetActive(true);
    PlaySound(cutSound);
    skAnim->timeScale = 1;
    co_await skAnim->Play("moren").SetMix(0);
    // Checked again, since the skeleton may have gone during the wait.
    if (skAnim)
      if (const Ref<TrackEntry> still = skAnim->Current()) still->SetTime(0);
  } else {
    PlaySound(cutSound);
  }
  co_await EndOfFrame();
  if (skAnim) skAnim->node().SetActive(false);
  if (view) view->SetActive(true);
  if (hand) hand->SetActive(true);
  nail.node().SetActive(false);
  if (detail.cutNailTf) detail.cutNailTf->SetActive(true);
  co_await Seconds(kShowCut);

  // With three nails the first two cuts return here and the third goes on to FinishWork.
  if (++finCount < static_cast<int>(nailDetails.size())) {
    canMove = true;
    if (!HasFinger()) ReturnToRest();
    co_return;
  }
  FinishWork();
  if (GardenerCat_Spa* spa = GardenerCat_Spa::instance(); spa && spa->backHand)
    if (const Ref<Node> longNails = spa->backHand->FindDeep("nails_1")) longNails->SetActive(false);
}

void CutNails::OnTouchUp() {
  DragHand::OnTouchUp();
  if (isWorkFin || !canMove) return;
  ReturnToRest();
}

}  // namespace tt
