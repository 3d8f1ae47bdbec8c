/*
 * Trims tufts of fur one at a time: a drag that brings the cut point inside a tuft's collider
 * starts a coroutine, which carries the hand through the whole cut and then gives it back.
 * SpaScissors holds that sequence, and its two subclasses supply the differences through Kind and
 * ShowOnPaw. Reset2Def has to fill furColl2Ds before a drag, since an empty list ends the work at
 * once. During a cut canMove is false, and a disabled collider marks a tuft as cut until the next
 * reset.
 */
#include "game/minigames/spa/tools/shearing_tools.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/spa/tools/hand_moves.h"
#include "game/minigames/spa/tools/spa_paw.h"

namespace tt {

DEFINE_TYPE(SpaScissors);
DEFINE_TYPE(ShearingFur2);
DEFINE_TYPE(ShearingFur);

namespace {

constexpr std::string_view kComb = "shu", kSnip = "jian";
/// Drawn over the paw while it cuts.
constexpr int kCuttingOrder = 10;
constexpr float kSnapSeconds = 0.3f;
// Covers the opening of the scissors, which starts 0.2 s in and takes kSnapSeconds: 0.2 + 0.3 =
// 0.5.
constexpr double kSnapWait = 0.5;
/// The scissors open this far along, a moment after the snap, and close again as they snip.
constexpr float kScissorsOpen = 1.73f, kScissorsOpenDelay = 0.2f, kScissorsCloseSeconds = 0.33f;
/// The comb waits this far below the scissors, and comes up in this long.
constexpr float kCombBelow = -13.16f, kCombSeconds = 0.3f;
constexpr double kCombDownWait = 0.15;
constexpr float kUntiltSeconds = 0.3f;
constexpr int kCutWisps = 10;

const Color kGone{1, 1, 1, 0};
const Color kShown{1, 1, 1, 1};

/// Holds the animation at its first frame.
void Freeze(Skeleton& skeleton, std::string_view animation) { skeleton.Play(animation).SetTimeScale(0); }

// Turns about z alone; the x and y angles are kept as they are.
void TurnZ(Node& node, float z, float seconds) {
  Tweens::LocalRotate(node, Vec3(Vec2(node.LocalAngles()), z), seconds);
}

}  // namespace

void SpaScissors::Start() {
  DragHand::Start();
  downPoint = node().FindDeep("downPoint");
  cutPoint = node().FindDeep("cutPoint");
  if (scissor_skAnim) {
    // The scissors' rest, taken before any cut moves them. The comb's heights are measured from
    // its y as well.
    animCutLPos = scissor_skAnim->node().LocalPosition();
    Freeze(*scissor_skAnim, kSnip);
  }
  sortingGroup = node().Get<SortingGroup>();
  if (comb_skAnim) {
    Freeze(*comb_skAnim, kComb);
    comb_skAnim->node().SetActive(false);
  }
}

// Null when the paw or its "furPar" is missing; callers then have no tufts to work on.
Ref<Node> SpaScissors::TuftParent() const {
  const SpaPaw paw = SpaPaw::Of(node());
  const Ref<Node> above = Kind().tuftsBelowSpa ? paw.root : paw.frontPaw;
  return above ? above->FindDeep("furPar") : nullptr;
}

void SpaScissors::Reset2Def() {
  DragHand::Reset2Def();
  shearingCount = 0;
  // Emptied before the early return, so a paw without tufts leaves no colliders of an earlier one
  // behind.
  furColl2Ds.clear();
  const Ref<Node> tufts = TuftParent();
  if (!tufts) return;
  // The first child of a tuft is its hint mark; a tuft without children has none.
  if (Kind().hintMarks)
    for (int i = 0; i < tufts->ChildCount(); ++i)
      if (tufts->Child(i).ChildCount() > 0) tufts->Child(i).Child(0).SetActive(true);
  // FinishWork's branch in CutFur hides the tufts' parent after the last cut.
  tufts->SetActive(true);
  furColl2Ds = tufts->GetAllBelow<Collider>(Search::All);
  // Tufts cut before the reset grow back to be cut again.
  for (const Ref<Collider>& tuft : furColl2Ds) {
    tuft->SetEnabled(true);
    ShowOnPaw(tuft->node(), true);
  }
}

void SpaScissors::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
}

void SpaScissors::OnTouchDragMoving() {
  if (Kind().capped) CapAtBottomEdge(downPoint);
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (furColl2Ds.empty()) return FinishWork(false);
  if (!cutPoint) return;
  const Vec2 at = Vec2(cutPoint->Position());
  for (const Ref<Collider>& tuft : furColl2Ds) {
    // A disabled collider belongs to a tuft already cut, or to the one being cut now.
    if (!tuft || !tuft->Enabled() || !tuft->Bounds().Contains(at)) continue;
    StartRoutine(CutFur(tuft));
    return;
  }
}

// Runs one cut from snap to release. The hand hangs below the tuft meanwhile, so turning the tuft
// turns the hand with it.
Task SpaScissors::CutFur(Ref<Collider> tuftCollider) {
  const Variant kind = Kind();
  Node& tuft = tuftCollider->node();
  if (kind.hintMarks && !hinted) {
    hinted = true;
    if (const Ref<Node> tufts = TuftParent())
      for (int i = 0; i < tufts->ChildCount(); ++i)
        if (tufts->Child(i).ChildCount() > 0) tufts->Child(i).Child(0).SetActive(false);
  }
  // Done before the first wait, so that later drags pass this tuft over.
  tuftCollider->SetEnabled(false);
  canMove = false;
  StopDelayHint();
  const int order = sortingGroup ? sortingGroup->sortingOrder : 0;
  const float tuftZ = tuft.LocalAngles().z;
  // It goes back to the parent that its resting place is measured in.
  const Ref<Node> home = node().Parent();
  // The tuft is set upright, takes the hand as its child, then turns back to its tilt. A tuft at
  // 30 degrees goes to 0 and eases back to 30, tilting the scissors by the same 30 on the way.
  tuft.SetLocalAngles(Vec3(Vec2(tuft.LocalAngles()), 0));
  node().SetParent(tuft, Keep::World);
  if (sortingGroup) sortingGroup->sortingOrder = kCuttingOrder;
  // A glide still running on the hand would pull against the snap.
  Tweens::Kill(node());
  // Placing the hand at minus the cut point's own offset lays that point on the tuft's origin:
  // with the point at (1, 2) in the hand, the hand goes to (-1, -2).
  Tweens::LocalMove(node(), cutPoint ? -node().ToLocal(cutPoint->Position()) : Vec3(0), kSnapSeconds)
      .SetEase(Ease::OutSine);
  TurnZ(tuft, tuftZ, kSnapSeconds);
  if (scissor_skAnim)
    Tweens::LocalMoveX(scissor_skAnim->node(), animCutLPos.x + kScissorsOpen, kSnapSeconds)
        .SetEase(Ease::InOutSine)
        .SetDelay(kScissorsOpenDelay);
  co_await Seconds(kSnapWait);

  if (snipSound != SoundType::none) PlaySound(snipSound);
  if (comb_skAnim) {
    Node& comb = comb_skAnim->node();
    comb.SetActive(true);
    Freeze(*comb_skAnim, kComb);
    // Height is counted from the scissors' rest, not the comb's. With that rest at y 0, the comb
    // starts at -13.16 and the fur stage's rises to 1.78.
    comb.SetLocalPosition({comb.LocalPosition().x, animCutLPos.y + kCombBelow, comb.LocalPosition().z});
    Tweens::LocalMoveY(comb, animCutLPos.y + kind.combRise, kCombSeconds).SetEase(Ease::InOutSine);
  }
  co_await Seconds(kCombSeconds);

  // The tuft vanishes as the wisps burst out, so they cover the change.
  ShowOnPaw(tuft, false);
  if (cutFur) {
    cutFur->node().SetPosition(tuft.Position());
    cutFur->startColor = SpaPaw::Of(node()).SkinColor();
    cutFur->Emit(kCutWisps);
  }
  if (scissor_skAnim)
    Tweens::LocalMoveX(scissor_skAnim->node(), animCutLPos.x, kScissorsCloseSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] {
          if (scissor_skAnim) scissor_skAnim->Play(kSnip);
        });
  // The comb's animation sets the pace here; without a comb the cut goes straight on while the
  // scissors are still closing.
  if (comb_skAnim) co_await comb_skAnim->Play(kComb);

  if (comb_skAnim)
    Tweens::LocalMoveY(comb_skAnim->node(), animCutLPos.y + kCombBelow, kCombSeconds).SetEase(Ease::InOutSine);
  // Shorter than the comb's 0.3 s descent, so the hand begins to straighten while the comb is
  // still going down.
  co_await Seconds(kCombDownWait);

  // Turning the tuft to 0 brings the hand upright again before it is let go.
  TurnZ(tuft, 0, kUntiltSeconds);
  co_await Seconds(kUntiltSeconds);

  node().SetParent(home, Keep::World);
  // The tilt comes back at once, and after the hand has left; a step earlier it would have swung
  // the hand along.
  tuft.SetLocalAngles(Vec3(Vec2(tuft.LocalAngles()), tuftZ));
  if (sortingGroup) sortingGroup->sortingOrder = order;
  const Vec3 at = node().Position();
  // The hand may have taken on the tuft's depth while it hung there, so z goes back to 0.
  node().SetPosition({at.x, at.y, 0});
  canMove = true;
  // Counts against all the colliders found at the reset: with five tufts, the fifth cut finishes
  // the work.
  if (++shearingCount >= static_cast<int>(furColl2Ds.size())) {
    FinishWork(false);
    const SpaPaw paw = SpaPaw::Of(node());
    const Ref<Node> above = kind.tuftsBelowSpa ? (paw.frontPaw ? paw.frontPaw->Parent() : nullptr) : paw.frontPaw;
    if (const Ref<Node> done = above ? above->FindDeep("furPar") : nullptr) done->SetActive(false);
  } else if (!HasFinger()) {
    // A lift during the cut was ignored by OnTouchUp because canMove was false, so the way back to
    // rest starts here.
    ReturnToRest();
  }
}

// Back at rest, it starts waiting for the finger again with its wiggle.
void SpaScissors::ReturnToRestThenHint() {
  ReturnToRest();
  // The hint waits out the glide, so that its wiggle does not start while the hand is still
  // travelling.
  Tweens::After(*this, hand_moves::kRestGlideSeconds, [this] { StartDelayHint(); });
}

void SpaScissors::OnTouchUp() {
  // CutFur sends the hand back itself when the finger has gone by its end.
  if (isWorkFin || !canMove) return;
  ReturnToRestThenHint();
}

// The stage's scissors

const std::map<std::string, std::vector<std::string>, std::less<>>& ShearingFur2::fursDict() {
  static const std::map<std::string, std::vector<std::string>, std::less<>> tufts = {
      {"mao1", {"09", "14"}}, {"mao2", {"07", "13"}}, {"mao3", {"06", "12"}},
      {"mao4", {"11", "16"}}, {"mao5", {"10", "15"}},
  };
  return tufts;
}

ShearingFur2::ShearingFur2() { snipSound = SoundType::nail_cutfur; }

void ShearingFur2::Start() {
  SpaScissors::Start();
  if (!comb_skAnim) return;
  // The colours are read once, at the start; the comb's picture does not follow a later change of
  // the paw's colours.
  const SpaPaw paw = SpaPaw::Of(node());
  for (const auto& [slot, colour] : {std::pair{"donghuayong18", paw.SkinColor()},
                                     {"donghuayong24", paw.SkinColor()},
                                     {"donghuayong19", paw.SkinDarkColor()},
                                     {"donghuayong25", paw.SkinDarkColor()}})
    if (const Ref<Slot> found = comb_skAnim->FindSlot(slot)) found->SetTint(colour);
}

void ShearingFur2::ShowOnPaw(const Node& tuft, bool shown) const {
  const Ref<Skeleton> skeleton = SpaPaw::Of(node()).frontSkeleton;
  const auto slots = fursDict().find(tuft.Name());
  // A tuft that the table does not know is drawn by no slot of the paw, and leaves it as it is.
  if (!skeleton || slots == fursDict().end()) return;
  // "mao1" has the suffixes 09 and 14, so its slots are "mao09" and "mao14"; both must change
  // together or half of the tuft stays.
  for (const std::string& suffix : slots->second)
    if (const Ref<Slot> slot = skeleton->FindSlot("mao" + suffix)) slot->color = shown ? kShown : kGone;
}

// A missing skeleton or a tuft without a slot of its name leaves the paw's picture unchanged.
void ShearingFur::ShowOnPaw(const Node& tuft, bool shown) const {
  if (const Ref<Skeleton> skeleton = SpaPaw::Of(node()).frontSkeleton)
    if (const Ref<Slot> slot = skeleton->FindSlot(tuft.Name())) slot->color = shown ? kShown : kGone;
}

}  // namespace tt
