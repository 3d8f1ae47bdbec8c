/*
 * Turns drags into garden work for three tools built on DragHand. Start finds their parts by node
 * name and gathers the targets; each drag move tests the tool's working point against what is
 * left, and a hit fades the tree or starts a coroutine for one bite or cut. The frog's and shears'
 * coroutines clear `canMove` while an animation needs the tool still, and their OnTouchUp then
 * leaves the tool alone, so the coroutine must settle it afterwards. The last target done leads to
 * FinishWork. The entrances rise to `showLPos`, which must hold the resting place before they move
 * the node.
 */
#include "game/minigames/cutscenes/garden_tools.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/audio/sound.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(DragWaterPiep);
DEFINE_TYPE(DragFrog);
DEFINE_TYPE(CutTwigHand);

namespace {

// The world is laid out about the view's middle, which need not be the origin in the place the salon opens over.
Vec2 ViewMiddle() { return Vec2(SceneProperty::camPos()); }

/// Where a tool that rises from below the screen starts, in its parent's units: `depth` under the view's middle.
float BelowScreen(float depth) { return depth - SceneProperty::HalfScreenHeight_World(); }

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

}  // namespace

// ---- The watering pipe ----

void DragWaterPiep::Start() {
  Base::Start();
  downPoint = FindChild(node(), "downPoint");
  hitPoint = FindChild(node(), "hit");
  waterPs = node().GetBelow<ParticleSystem>(Search::All);
  // Bloom only scales the flowers up to 1, so they must start at 0.
  for (const Ref<Node>& flower : flowers)
    if (flower) flower->SetLocalScale(Vec3(0));
  if (wet_land) wet_land->color.a = 0;
  Reset2Def();
}

void DragWaterPiep::OnTouchDown() {
  Base::OnTouchDown();
  TakeGrabOffset();
  if (waterPs) waterPs->Play();
  // Any earlier water sound is stopped first: once `audioId` is overwritten, nothing here could
  // stop it.
  StopSound(audioId);
  audioId = PlaySound(waterSound, true);
}

void DragWaterPiep::StopWater() {
  if (waterPs) waterPs->Stop();
  StopSound(std::exchange(audioId, -1));
}

void DragWaterPiep::OnTouchUp() {
  Base::OnTouchUp();
  StopWater();
  if (!isWorkFin) ReturnToRest();
}

// The ray is 1 long, but the tree counts only within 0.1: a hit at 0.05 waters it, one at 0.3 ends
// the search. Other colliders nearer than the tree do not block the jet, as the loop passes over
// them.
bool DragWaterPiep::TreeUnderJet() const {
  if (!hitPoint || !treeColl2D) return false;
  for (const RayHit& hit : Physics::RaycastAll(Vec2(hitPoint->Position()), Physics::kDown, kRayLength)) {
    if (hit.distance > kReach) break;  // nearest first: nothing further on is near enough
    if (hit.collider == treeColl2D) return true;
  }
  return false;
}

void DragWaterPiep::OnTouchDragMoving() {
  CapAtBottomEdge(downPoint);
  Base::OnTouchDragMoving();
  const Vec3 step = touchPos_W - lastTouchPos_W;
  // Compared squared, so 1e-10 stands for a move of 0.00001 units.
  const bool moved = glm::dot(step, step) >= 1e-10f;
  if (dry_tree && dry_tree->node().ActiveSelf() && moved && TreeUnderJet()) {
    // At the default speed of 0.3 an opaque tree takes 1 / 0.3, about 3.3 s, of moving water. The
    // ground gains what the tree loses: 0.4 left on the tree gives 0.6 on the ground. Bloom
    // deactivates the tree, so the ActiveSelf test above keeps it from blooming twice.
    dry_tree->color.a -= Time::Delta() * fadeSpeed;
    if (wet_land) wet_land->color.a = 1 - dry_tree->color.a;
    if (dry_tree->color.a <= 0) Bloom();
  }
  lastTouchPos_W = touchPos_W;
}

void DragWaterPiep::Bloom() {
  if (shinePs) shinePs->Play();
  dry_tree->node().SetActive(false);
  std::vector<Ref<Node>> waiting = flowers;
  float delay = 0;
  // Draws the flowers in random order from the copy. An empty entry pops nothing but still uses up
  // its 0.2 s.
  while (!waiting.empty()) {
    const auto picked = waiting.begin() + Random::Range(0, int(waiting.size()));
    if (*picked) {
      Tweens::Scale(**picked, 1, kFlowerPop).SetEase(Ease::OutBack).SetDelay(delay);
      ThisDelayCall(*this, delay, [this] { PlaySound(popSound); });
    }
    waiting.erase(picked);
    delay += kFlowerGap;
  }
  // The pipe is done a little before the last flower is out, so the shot moves on while they still pop.
  const float finishIn = kFlowerGap * float(flowers.size()) - kFinishLead;
  // Five flowers start at 0 to 0.8 s and finishIn is 0.2 * 5 - 0.5 = 0.5 s, while the last is
  // fully out at 1.1 s. Two flowers give -0.1, so the work finishes at once.
  if (finishIn <= 0) {
    FinishWork(true);
  } else {
    ThisDelayCall(*this, finishIn, [this] { FinishWork(true); });
  }
}

// ---- The frog ----

void DragFrog::Start() {
  Base::Start();
  downPoint = FindChild(node(), "downPoint");
  hitColl2D = FindChild<Collider>(node(), "hitColl");
  skAnim = node().GetBelow<Skeleton>(Search::All);
  mouthTf = FindChild(node(), "frogMouth");
  // The size of `worms` is the number of bites that ends the work, so empty entries are left out.
  for (const Ref<Node>& worm : _wormTfs) {
    if (!worm) continue;
    worms.push_back({worm, worm->GetBelow<Skeleton>(Search::All), FindChild(*worm, "hit")});
  }
  onTouchClick.Add(this, &DragFrog::OnClick);
  Reset2Def();
  StartRoutine(Entrance());
}

// With a half height of 5 the frog waits at -8 - 5 = -13 until the background's first animation
// has played. The rise takes 0.8 s and touch returns after 1 s, so a finger cannot pull against
// the tween.
Task DragFrog::Entrance() {
  SetLocalPosY(node(), BelowScreen(kRiseFrom));
  if (bgSkAnim) {
    co_await bgSkAnim->Play("moren");
    bgSkAnim->Loop("dian");
  }
  SetCanTouch(false);
  Tweens::LocalMoveY(node(), showLPos.y, kRiseSeconds).SetEase(Ease::OutBack);
  co_await Seconds(1);
  SetCanTouch(true);
}

void DragFrog::OnClick() {
  // The mouth's collider is off while Eat runs, so a tap cannot replace the snap that Eat waits
  // on.
  if (!hitColl2D || !hitColl2D->Enabled() || !skAnim) return;
  skAnim->Play("dian");
  skAnim->Queue("moren", true);
}

void DragFrog::OnTouchDown() {
  Base::OnTouchDown();
  TakeGrabOffset();
}

void DragFrog::OnTouchDragMoving() {
  CapAtBottomEdge(downPoint);
  Base::OnTouchDragMoving();
  if (!hitColl2D || !hitColl2D->Enabled()) return;
  const Rect mouth = hitColl2D->Bounds();
  for (const WormItem& worm : worms) {
    if (Shown(worm.hitPoint) && mouth.Contains(Vec2(worm.hitPoint->Position()))) {
      StartRoutine(Eat(worm));
      return;
    }
  }
}

// The worm is taken by value, since the coroutine and its delayed call outlive the loop that chose
// it. Hiding the hit point keeps this worm from being picked again; disabling the mouth limits the
// frog to one worm at a time.
Task DragFrog::Eat(WormItem worm) {
  Show(worm.hitPoint, false);
  canMove = false;
  hitColl2D->SetEnabled(false);
  Ref<TrackEntry> snap;
  if (skAnim) snap = skAnim->Play("dian");
  if (worm.skAnim) worm.skAnim->Loop("dian");
  // Half a second in, the worm is in the frog's mouth and the frog may be moved again; it swallows it as it goes.
  ThisDelayCall(*this, 0.5f, [this, worm] {
    if (worm.skAnim && mouthTf) {
      Node& body = worm.skAnim->node();
      body.SetParent(mouthTf);
      Tweens::LocalMove(body, Vec3(0), 0.2f);
      Tweens::Scale(body, 0, 0.3f).SetDelay(0.2f);
    }
    canMove = true;
  });
  if (snap) co_await *snap;
  if (worm.skAnim) worm.skAnim->node().SetActive(false);
  Show(worm.wormTf, false);
  if (skAnim) skAnim->Loop("moren");
  ++finCount;
  co_await Seconds(0.3);
  hitColl2D->SetEnabled(true);
  // A frog let go while `canMove` was false was not brought inside by OnTouchUp, so that is made
  // up for here.
  if (finCount >= int(worms.size())) {
    FinishWork(false);
  } else if (!HasFinger()) {
    FitInScreen();
  }
}

void DragFrog::OnTouchUp() {
  Base::OnTouchUp();
  if (!isWorkFin && canMove) FitInScreen();
}

// Clamps the position as seen from the view's middle: with a half width of 9 and `fitX` of (2, 1),
// x stays within -7 to 8, so 10 becomes 8. Touch is off during the slide and returns when it
// completes.
void DragFrog::FitInScreen() {
  SetCanTouch(false);
  const float w = SceneProperty::HalfScreenWidth_World(), h = SceneProperty::HalfScreenHeight_World();
  const Vec2 middle = ViewMiddle(), at = Vec2(node().Position()) - middle;
  // The lower bound first, so a margin wider than the screen still keeps the frog off the left and bottom edges.
  const float x = std::min(std::max(at.x, fitX.x - w), w - fitX.y);
  const float y = std::min(std::max(at.y, fitY.x - h), h - fitY.y);
  Tweens::Move(node(), Vec3(middle + Vec2(x, y), showLPos.z), kFitSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this] { SetCanTouch(true); });
}

// ---- The shears ----

void CutTwigHand::Start() {
  Base::Start();
  if (const Ref<Node> parent = node().Parent()) shrubColl2D = FindChild<Collider>(*parent, "shrub");
  downPoint = FindChild(node(), "downPoint");
  hitTf = FindChild(node(), "hit");
  if (skAnim_leaves) skAnim_leaves->node().SetActive(false);
  for (const Ref<Node>& twig : _twigTfs) {
    // The node's name doubles as the slot name that CutTwig looks up in the background skeleton,
    // so the two must match.
    if (twig) twigs.push_back({twig, twig->Name(), twig->Get<Collider>()});
  }
  Reset2Def();
  StartRoutine(Entrance());
}

Task CutTwigHand::Entrance() {
  SetLocalPosY(node(), BelowScreen(kRiseFrom));
  if (bgSkAnim) {
    co_await bgSkAnim->Play("chu");
    bgSkAnim->Loop("moren");
  }
  co_await Seconds(1);
  SetCanTouch(false);
  Tweens::LocalMoveY(node(), showLPos.y, kRiseSeconds).SetEase(Ease::OutBack);
  co_await Seconds(1);
  // The shears show one snip first; touch returns only after it has played through.
  if (skAnim_scissor) {
    co_await skAnim_scissor->Play("jian");
    skAnim_scissor->Loop("moren");
  }
  SetCanTouch(true);
}

void CutTwigHand::OnTouchDown() {
  Base::OnTouchDown();
  TakeGrabOffset();
}

void CutTwigHand::OnTouchDragMoving() {
  CapAtBottomEdge(downPoint);
  Base::OnTouchDragMoving();
  if (!hitTf) return;
  const Vec2 blades(hitTf->Position());
  for (const TwigItem& twig : twigs) {
    if (twig.twigColl2D && twig.twigColl2D->node().ActiveInHierarchy() && twig.twigColl2D->Bounds().Contains(blades)) {
      StartRoutine(CutTwig(twig));
      break;
    }
  }
  // With three twigs the shrub opens at 3, which is reached only once the third snip has ended;
  // TrimShrub makes it 4, and this test fails from then on.
  if (finCount != int(twigs.size()) || !shrubColl2D) return;
  // The shrub answers the finger, not the blades: it is big, and a child aims it with her fingertip.
  for (const RayHit& hit : Physics::RaycastAll(Vec2(touchPos_W), Physics::kDown, kShrubRay)) {
    if (hit.collider == shrubColl2D) {
      StartRoutine(TrimShrub());
      return;
    }
  }
}

Task CutTwigHand::CutTwig(TwigItem twig) {
  twig.twigColl2D->node().SetActive(false);
  canMove = false;
  Ref<TrackEntry> cut;
  if (skAnim_scissor) cut = skAnim_scissor->Play("jian");
  if (skAnim_leaves) {
    skAnim_leaves->node().SetActive(true);
    skAnim_leaves->Loop("moren");
  }
  // The twig is drawn by a slot of the background skeleton, so switching off its node is not
  // enough: the slot is made transparent 0.3 s into the snip.
  ThisDelayCall(*this, kTwigVanish, [this, slot = twig.slotName] {
    if (!bgSkAnim) return;
    if (const Ref<Slot> drawn = bgSkAnim->FindSlot(slot)) drawn->color = Color::Clear();
  });
  if (cut) co_await *cut;
  if (skAnim_leaves) skAnim_leaves->node().SetActive(false);
  if (skAnim_scissor) skAnim_scissor->Loop("moren");
  ++finCount;
  canMove = true;
  // OnTouchUp ignores a release during the snip, so the shears are sent back from here.
  if (!HasFinger()) ReturnToRest();
}

Task CutTwigHand::TrimShrub() {
  ++finCount;  // so the shrub is trimmed once
  if (shrubColl2D) shrubColl2D->node().SetActive(false);
  canMove = false;
  if (skAnim_scissor) skAnim_scissor->Loop("jian");
  if (skAnim_leaves) {
    skAnim_leaves->node().SetActive(true);
    skAnim_leaves->Loop("moren");
  }
  if (bgSkAnim) {
    co_await bgSkAnim->Play("mao");
    bgSkAnim->Play("moren2");
  }
  if (skAnim_leaves) skAnim_leaves->node().SetActive(false);
  if (skAnim_scissor) skAnim_scissor->Loop("moren");
  canMove = true;
  FinishWork(false);
}

void CutTwigHand::OnTouchUp() {
  Base::OnTouchUp();
  if (!isWorkFin && canMove) ReturnToRest();
}

}  // namespace tt
