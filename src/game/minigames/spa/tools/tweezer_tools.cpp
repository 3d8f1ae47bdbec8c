/*
 * Runs two dragged tweezers that take things off the paw and lay them aside. The flake tweezers
 * grip a flake, stretch it by its bones, and either let it slip or tear it off and wipe it on a
 * towel; the twig tweezers pick a twig and carry it to a plate that slides in. Drags choose the
 * next step from what is held, and coroutines play the longer sequences. Reset2Def collects the
 * targets and restores those already taken, so it has to run before the first drag. Enabled
 * colliders mark the targets that are left.
 */
#include "game/minigames/spa/tools/tweezer_tools.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/minigames/spa/tools/hand_moves.h"
#include "game/minigames/spa/tools/spa_paw.h"
#include "game/minigames/spa/tools/tool_rules.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(TweezerScum);
DEFINE_TYPE(TweezerTwig);

namespace {

// The halves' angles about z: open at rest, and closed on a grip.
constexpr float kScumOpen = -30.4f, kScumFrontShut = -28.4f, kScumBackShut = -32.4f;
// Opposite angles about upright; negating both crosses the halves over into the closed grip.
constexpr float kTwigLOpen = 2, kTwigROpen = -2;
constexpr float kHalvesSeconds = 0.1f;
constexpr float kUprightSeconds = 0.2f;
/// The tips take hold of a flake only this near where it is gripped.
constexpr float kGripReach = 1;
constexpr float kSnapBackSeconds = 0.3f;
constexpr float kTearSeconds = 0.7f;
/// Below the screen's bottom edge, where the towel waits.
constexpr float kTowelAway = -8;
/// On the way to the towel, over it, and past it as the flake is wiped off, from its "inPoint".
const Vec3 kOverTowel{4, 2.4f, 0}, kPastTowel{4.75f, -1.35f, 0};
const Color kGone{1, 1, 1, 0};
const Color kShown{1, 1, 1, 1};
/// The plate waits this far past the screen's bottom left corner.
constexpr float kPlateAwayX = -7.5f, kPlateAwayY = -7.2f;
constexpr float kPlateSeconds = 0.3f;
/// The paw jerks up a little as a twig is pulled.
constexpr float kJerkY = 0.5f, kJerkUp = 0.15f, kJerkDelay = 0.1f, kJerkDown = 0.3f;
constexpr float kOntoTipsSeconds = 0.1f, kOntoPlateSeconds = 0.5f;

// Sets the x and y angles to 0 as well, so it suits nodes that turn about z alone.
void TurnTo(Node& node, float z, float seconds) { Tweens::LocalRotate(node, {0, 0, z}, seconds); }

// While on, the node leads the skeleton's bone, so moving the node stretches what the skeleton
// draws.
void DriveBone(Node* bone, bool on) {
  if (!bone) return;
  if (const Ref<BoneFollower> follower = bone->Get<BoneFollower>()) follower->drivesBone = on;
}

}  // namespace

// The flake tweezers

void TweezerScum::OnCreate() {
  DragHand::OnCreate();
  if (!towelTf) return;
  // Taken before Reset2Def sends the towel below the screen. The local place is where it slides
  // to; the world place lets the wipe be aimed while the towel is still on its way.
  towelShowLPos = towelTf->LocalPosition();
  towelShowWPos = towelTf->Position();
}

void TweezerScum::Start() {
  DragHand::Start();
  hitPoint = node().FindDeep("hitPoint");
  lTweezerTf = node().FindDeep("front");
  rTweezerTf = node().FindDeep("back");
  if (towelTf) towelInPoint = towelTf->FindDeep("inPoint");
  sortingGroup = node().Get<SortingGroup>();
  if (rTweezerTf) {
    rTweezerSR = rTweezerTf->Get<SpriteRenderer>();
    // The back half's picture may sit on a child; the first one found below then stands in for it.
    if (!rTweezerSR) {
      const std::vector<Ref<SpriteRenderer>> below = rTweezerTf->GetAllBelow<SpriteRenderer>(Search::All);
      if (!below.empty()) rTweezerSR = below.front();
    }
  }
  defOrder = sortingGroup ? sortingGroup->sortingOrder : 0;
  // Zero seconds sets the angles at once, with no tween.
  SetHalves(kScumOpen, kScumOpen, 0);
}

// Put away or gone with the salon while she holds it, it is not heard on.
void TweezerScum::OnDisable() {
  DragHand::OnDisable();
  StopPullSound();
}

void TweezerScum::Reset2Def() {
  DragHand::Reset2Def();
  tweezeFinCount = 0;
  // The grip is an index into scumDetails, so it has to go before the list is emptied.
  hittingScumDetail.reset();
  scumDetails.clear();
  const SpaPaw paw = SpaPaw::Of(node());
  const Ref<Node> scumPar = paw.root ? paw.root->FindDeep("scumPar") : nullptr;
  if (scumPar) {
    scumPar->SetActive(true);
    for (const Ref<Collider>& collider : scumPar->GetAllBelow<Collider>(Search::All)) {
      Node& flake = collider->node();
      collider->SetEnabled(true);
      ScumDetail detail;
      detail.tarColl2D = collider;
      detail.tweezerPoint = flake.Find("tweezerPoint");
      detail.moveEndPoint = flake.Find("moveEndPoint");
      const Ref<SpriteRenderer> own = flake.Get<SpriteRenderer>();
      if (paw.frontSkeleton)
        if (const Ref<Slot> slot = paw.frontSkeleton->FindSlot(flake.Name())) {
          // The paw's skeleton draws the flake, stretched after the tips; its own picture only lends its shape.
          if (own) own->SetEnabled(false);
          // A flake wiped off before the reset is back on the paw, where it hung.
          slot->color = kShown;
          // The node that goes by the name of the slot's bone is the flake's root, and its first
          // child is the end that the tips pull. A flake without a slot keeps both null and comes
          // off without stretching.
          detail.parBoneTf = paw.frontSkeleton->node().FindDeep(slot->GetBone().Name());
          if (detail.parBoneTf && detail.parBoneTf->ChildCount() > 0) detail.childBoneTf = detail.parBoneTf->Child(0);
        }
      // Bones go back to rest before moveDir is worked out below, because that direction starts
      // from the root bone's place.
      RestBones(detail);
      DriveBone(detail.parBoneTf.get(), true);
      DriveBone(detail.childBoneTf.get(), true);
      Ref<Node> copy = flake.Find("sr");
      if (!copy && own) {
        copy = Node::Create("sr", flake);
        copy->Add<SpriteRenderer>().sprite = own->sprite;
      }
      if (copy) {
        detail.scumSR = copy->Get<SpriteRenderer>();
        copy->SetActive(false);
      }
      Ref<Node> mask = flake.Find("mask");
      if (!mask && own) {
        // Made under the name that Find looks for, so the next reset takes up the same mask
        // instead of adding another.
        mask = Node::Create("mask", flake);
        mask->Add<SpriteMask>().sprite = own->sprite;
      }
      detail.maskTf = mask;
      // The mask stays off until a grip has finished tilting the tweezers.
      if (mask) mask->SetActive(false);
      if (detail.moveEndPoint) {
        const Vec3 root = detail.parBoneTf ? flake.ToLocal(detail.parBoneTf->Position()) : Vec3(0);
        // The way the flake comes off, from its root bone to moveEndPoint in the flake's own
        // space. With no moveEndPoint the direction keeps its initial value.
        detail.moveDir = detail.moveEndPoint->LocalPosition() - root;
      }
      scumDetails.push_back(detail);
    }
  }
  if (towelTf) {
    towelTf->SetActive(true);
    const Vec3 at = towelTf->LocalPosition();
    // With a screen 10 units high, half is 5 and the towel waits at y -8 - 5 = -13; x and z stay.
    towelTf->SetLocalPosition({at.x, kTowelAway - SceneProperty::HalfScreenHeight_World(), at.z});
  }
}

// The first call for a bone records where it stands, and later calls put it back there. boneRests
// therefore outlives the resets: recording again after a tear would take the torn place for the
// rest.
void TweezerScum::RestBones(const ScumDetail& flake) {
  for (const Ref<Node>& bone : {flake.parBoneTf, flake.childBoneTf}) {
    if (!bone) continue;
    // A snap-back or tear still running would move the bone again after it was put back.
    Tweens::Kill(*bone);
    const auto rest =
        std::find_if(boneRests.begin(), boneRests.end(), [&](const auto& each) { return each.first == bone; });
    if (rest == boneRests.end()) {
      boneRests.emplace_back(bone, bone->LocalPosition());
    } else {
      bone->SetLocalPosition(rest->second);
    }
  }
}

void TweezerScum::SetHalves(float front, float back, float seconds) {
  for (const auto& [half, z] : {std::pair{lTweezerTf, front}, {rTweezerTf, back}}) {
    if (!half) continue;
    Tweens::Kill(*half);
    if (seconds <= 0) {
      half->SetLocalAngles({0, 0, z});
    } else {
      TurnTo(*half, z, seconds);
    }
  }
}

// While masked, the back half is drawn outside the flake's shape alone, so it seems to pass behind
// the flake.
void TweezerScum::MaskBackHalf(bool masked) {
  if (rTweezerSR) rTweezerSR->maskInteraction = masked ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
}

void TweezerScum::StopPullSound() {
  tt::StopSound(pullScum_audioId);
  pullScum_audioId = -1;
}

// Aims the hitPoint rather than the hand's origin, so the tips end up at the given place.
void TweezerScum::TipsTo(Vec3 where, float seconds) {
  if (!hitPoint) return;
  Tweens::Move(node(), hand_moves::PlacingTipAt(node(), *hitPoint, where), seconds).SetEase(Ease::InOutSine);
}

void TweezerScum::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
  // Tweens left from the way back to rest would fight the finger.
  Tweens::Kill(node());
  TurnTo(node(), 0, kUprightSeconds);
}

void TweezerScum::OnTouchDragMoving() {
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (scumDetails.empty()) return FinishWork(false);
  if (!hitPoint) return;
  const Vec2 tips = Vec2(hitPoint->Position());
  // With nothing held, the drag looks for a flake to grip; with one held, it judges the pull
  // instead. A new grip returns at once, so its pull is first judged on the next drag.
  if (!hittingScumDetail) {
    for (size_t i = 0; i < scumDetails.size(); ++i) {
      const ScumDetail& flake = scumDetails[i];
      if (!flake.tweezerPoint || !flake.tarColl2D || !flake.tarColl2D->Enabled()) continue;
      // Both tests must hold: the tips lie within 1 unit of the grip point and inside the flake's
      // bounds.
      if (glm::distance(Vec2(flake.tweezerPoint->Position()), tips) > kGripReach) continue;
      if (!flake.tarColl2D->Bounds().Contains(tips)) continue;
      Grip(i);
      return;
    }
    return;
  }
  const ScumDetail& flake = scumDetails[*hittingScumDetail];
  const Vec2 pulled = tips - Vec2(flake.tweezerPoint->Position());
  // For a flake that comes off toward (0, 1): a pull of (1.5, 0) is 90 degrees off and slips, (0,
  // 1.5) stretches it, and (0, 2) tears it off.
  switch (spa_rules::JudgePull(pulled, Vec2(flake.moveDir))) {
    case spa_rules::Pull::Slip:
      Slip();
      break;
    case spa_rules::Pull::Stretch:
      if (flake.childBoneTf) flake.childBoneTf->SetPosition(hitPoint->Position());
      break;
    case spa_rules::Pull::TearOff:
      TearOff();
      break;
  }
}

// Takes hold of a flake that has a tweezerPoint, which the drag has checked. The hand tilts to
// that point's angles while the halves close.
void TweezerScum::Grip(size_t index) {
  hittingScumDetail = index;
  const ScumDetail& flake = scumDetails[index];
  StopPullSound();
  pullScum_audioId = PlaySound(SoundType::nail_tweezer_pull, true);
  Tweens::Kill(node());
  Tweens::LocalRotate(node(), flake.tweezerPoint->LocalAngles(), kUprightSeconds).OnComplete(this, [this, index] {
    // The tilt takes 0.2 s, in which the flake may have slipped or a reset may have emptied the
    // list; the mask must not appear then.
    if (hittingScumDetail != index || index >= scumDetails.size()) return;
    if (const Ref<Node> mask = scumDetails[index].maskTf) mask->SetActive(true);
    MaskBackHalf(true);
  });
  for (const Ref<Node>& bone : {flake.parBoneTf, flake.childBoneTf})
    if (bone) bone->SetActive(true);
  // The snap-back of an earlier slip would draw the end of the flake away from the tips.
  if (flake.childBoneTf) Tweens::Kill(*flake.childBoneTf);
  // Each half turns 2 degrees from -30.4, in opposite directions.
  SetHalves(kScumFrontShut, kScumBackShut, kHalvesSeconds);
}

// Lets go and leaves the flake to be gripped again, its collider still enabled. A pull slips
// beyond 1 unit and a grip needs 1 or less, so a slip under the finger is not gripped again until
// the tips come back. With nothing held it does nothing.
void TweezerScum::Slip() {
  if (!hittingScumDetail) return;
  const ScumDetail& flake = scumDetails[*hittingScumDetail];
  Tweens::Kill(node());
  TurnTo(node(), 0, kUprightSeconds);
  if (flake.maskTf) flake.maskTf->SetActive(false);
  MaskBackHalf(false);
  if (flake.childBoneTf && flake.tweezerPoint)
    Tweens::Move(*flake.childBoneTf, flake.tweezerPoint->Position(), kSnapBackSeconds).SetEase(Ease::OutSine);
  SetHalves(kScumOpen, kScumOpen, kHalvesSeconds);
  hittingScumDetail.reset();
  StopPullSound();
}

// Needs a held flake and a hitPoint, both of which the drag has checked. The root bone springs
// after the tips, then the flake's copy is hung on the tweezers and HoldScum takes over.
void TweezerScum::TearOff() {
  const size_t index = *hittingScumDetail;
  const ScumDetail& flake = scumDetails[index];
  StopPullSound();
  PlaySound(SoundType::nail_tweezer_pullout);
  // Stays false until HoldScum ends, so a lift in between neither drops the flake nor sends the
  // hand back.
  canMove = false;
  const Vec3 pulled = hitPoint->Position() - flake.tweezerPoint->Position();
  const auto afterTips = [this, index] {
    if (index >= scumDetails.size()) return;
    const ScumDetail& each = scumDetails[index];
    // The end bone is a child of the root bone and would be carried along with it; setting it on
    // each update holds it at the tips.
    if (each.childBoneTf && hitPoint) each.childBoneTf->SetPosition(hitPoint->Position());
  };
  const auto hang = [this, index] {
    // The tear lasts 0.7 s, and a reset in that time may leave fewer flakes than this index.
    if (index >= scumDetails.size()) return;
    const ScumDetail& each = scumDetails[index];
    if (each.scumSR && each.tweezerPoint && hitPoint) {
      Node& copy = each.scumSR->node();
      // Keeps the picture's offset from the grip point. With the picture at (0, 0) and the grip at
      // (0, 1) the offset is (0, -1), so it hangs 1 unit below the tips.
      const Vec3 fromGrip = copy.LocalPosition() - each.tweezerPoint->LocalPosition();
      copy.SetParent(node(), Keep::World);
      each.scumSR->sortingOrder = 0;
      copy.SetLocalPosition(node().ToLocal(hitPoint->Position()) + fromGrip);
    }
    StartRoutine(HoldScum(index));
  };
  // Without a root bone there is nothing to spring, and the flake is hung at once.
  if (!flake.parBoneTf) return hang();
  Tweens::Move(*flake.parBoneTf, flake.parBoneTf->Position() + pulled, kTearSeconds)
      .SetEase(Ease::OutElastic)
      .OnUpdate(this, afterTips)
      .OnComplete(this, hang);
}

Task TweezerScum::HoldScum(size_t index) {
  // A copy, which a reset while it carries the flake cannot take from under it.
  const ScumDetail flake = scumDetails[index];
  canMove = false;
  // Marks the flake as taken, so that no later drag grips it.
  if (flake.tarColl2D) flake.tarColl2D->SetEnabled(false);
  StopDelayHint();
  // The copy appears before the paw's slot is hidden, so the flake does not blink out between the
  // two.
  if (flake.scumSR) flake.scumSR->node().SetActive(true);
  if (const Ref<Skeleton> paw = SpaPaw::Of(node()).frontSkeleton)
    if (const Ref<Slot> slot = paw->FindSlot(flake.tarColl2D->node().Name())) slot->color = kGone;
  co_await Seconds(0.1);

  // Reckoned from the towel's shown place, since the towel itself is still sliding in when the
  // hand sets off.
  const Vec3 wipe = towelShowWPos + (towelInPoint ? towelInPoint->LocalPosition() : Vec3(0));
  TurnTo(node(), 0, 0.3f);
  if (sortingGroup) sortingGroup->sortingOrder = defOrder;
  if (towelTf) Tweens::LocalMove(*towelTf, towelShowLPos, 0.6f).SetEase(Ease::OutBack);
  TipsTo(wipe + kOverTowel, 0.6f);
  co_await Seconds(0.6);

  PlaySound(SoundType::nail_tweezer_clean);
  TipsTo(wipe, 0.6f);
  // The wipe takes 0.6 s of this; the rest is a pause on the towel.
  co_await Seconds(1);

  TipsTo(wipe + kPastTowel, 0.8f);
  // The flake stays behind in the towel.
  if (flake.scumSR) flake.scumSR->node().SetActive(false);
  // The towel waits 0.6 s and drops for 0.5 s, 1.1 s in all, which the two waits of 0.6 s below
  // outlast.
  if (towelTf)
    Tweens::LocalMoveY(*towelTf, kTowelAway - SceneProperty::HalfScreenHeight_World(), 0.5f)
        .SetEase(Ease::InBack)
        .SetDelay(0.6f);
  co_await Seconds(0.6);

  SetHalves(kScumOpen, kScumOpen, kHalvesSeconds);
  co_await Seconds(0.6);

  if (flake.maskTf) flake.maskTf->SetActive(false);
  MaskBackHalf(false);
  // Grip turns them on again when a flake is taken.
  for (const Ref<Node>& bone : {flake.parBoneTf, flake.childBoneTf})
    if (bone) bone->SetActive(false);
  ++tweezeFinCount;
  canMove = true;
  // Held until now, so that the whole wipe counts as one grip.
  hittingScumDetail.reset();
  // Counts wiped flakes against those found at the reset: with four, the fourth wipe finishes the
  // work.
  if (tweezeFinCount >= static_cast<int>(scumDetails.size())) {
    FinishWork(false);
    if (const Ref<Node> root = SpaPaw::Of(node()).root)
      if (const Ref<Node> scumPar = root->FindDeep("scumPar")) scumPar->SetActive(false);
  } else if (!HasFinger()) {
    // Left by the towel with flakes still on the paw, it goes back to wait for the finger as the other tools do.
    ReturnToRestThenHint();
  }
}

// Back at rest, it starts waiting for the finger again with its wiggle.
void TweezerScum::ReturnToRestThenHint() {
  ReturnToRest();
  Tweens::After(*this, hand_moves::kRestGlideSeconds, [this] { StartDelayHint(); });
}

void TweezerScum::OnTouchUp() {
  // Comes before the check, so the pulling sound ends with the touch even when the lift is
  // otherwise ignored.
  StopPullSound();
  if (isWorkFin || !canMove) return;
  // Its wiggle starts again once it is back at rest, not at the lift.
  Slip();
  // Slip stops the hand's tweens, so the glide to rest has to start after it.
  ReturnToRestThenHint();
}

// The twig tweezers

void TweezerTwig::OnCreate() {
  DragHand::OnCreate();
  downPoint = node().FindDeep("downPoint");
  lTweezerTf = node().FindDeep("l");
  rTweezerTf = node().FindDeep("r");
  hitPoint = node().FindDeep("hitPoint");
  if (plateTf) {
    plateTwigPar = plateTf->Find("twigPar");
    plateColl2D = plateTf->Get<Collider>();
    // The plate's shown place, taken before Reset2Def moves it off the screen.
    plateShowLPos = plateTf->LocalPosition();
    for (int i = 0; i < plateTf->ChildCount(); ++i) {
      Node& child = plateTf->Child(i);
      if (!child.Name().starts_with("twigPoint")) continue;
      // These children are kept as markers in child order; their places and sorting orders are
      // read, while they themselves stay hidden.
      plateTwigPoints.push_back(child);
      child.SetActive(false);
    }
  }
  SetHalves(kTwigLOpen, kTwigROpen);
  // SetHalves has no immediate form here, so the opening turn is finished at once to start with
  // open tweezers.
  if (lTweezerTf) Tweens::Complete(*lTweezerTf);
  if (rTweezerTf) Tweens::Complete(*rTweezerTf);
}

// One twig for each place on the plate; a plate with more places than the paw has twigs is full with the last of them.
int TweezerTwig::TwigsToLay() const { return static_cast<int>(std::min(plateTwigPoints.size(), tarColl2Ds.size())); }

// Worked out from the screen's half sizes at each call. With halves of 9 and 5 the plate hides at
// x -16.5 and y -12.2, keeping its own z.
Vec3 TweezerTwig::PlateHidden() const {
  const float z = plateTf ? plateTf->LocalPosition().z : 0;
  return {kPlateAwayX - SceneProperty::HalfScreenWidth_World(), kPlateAwayY - SceneProperty::HalfScreenHeight_World(),
          z};
}

void TweezerTwig::Reset2Def() {
  DragHand::Reset2Def();
  tweezeFinCount = 0;
  isHoldTwig = false;
  tarColl2Ds.clear();
  const SpaPaw paw = SpaPaw::Of(node());
  if (const Ref<Node> twigs = paw.frontPaw ? paw.frontPaw->FindDeep("twigPar") : nullptr) {
    twigs->SetActive(true);
    // Must come before the colliders are collected: twigs taken earlier hang on the plate or the
    // tips, and the search below twigPar would miss them.
    PutTwigsBack(*twigs, paw);
    tarColl2Ds = twigs->GetAllBelow<Collider>(Search::All);
    // The paw's skeleton draws the twigs until one is taken; one that it does not draw shows its own picture.
    for (const Ref<Collider>& twig : tarColl2Ds)
      if (const Ref<SpriteRenderer> own = twig->node().Get<SpriteRenderer>())
        own->SetEnabled(!paw.frontSkeleton || !paw.frontSkeleton->FindSlot(twig->node().Name()));
  }
  if (plateTwigPar)
    for (int i = 0; i < plateTwigPar->ChildCount(); ++i) plateTwigPar->Child(i).SetActive(false);
  // The plate takes no twig until it has slid fully into view.
  if (plateColl2D) plateColl2D->SetEnabled(false);
  if (plateTf) {
    plateTf->SetActive(true);
    plateTf->SetLocalPosition(PlateHidden());
  }
}

// The first time, the twigs are remembered where they are in the fur; later, those taken are put back there, whole.
void TweezerTwig::PutTwigsBack(Node& twigs, const SpaPaw& paw) {
  // Recorded once, while the twigs still lie in the fur; a later recording would keep places on
  // the plate.
  if (twigRests.empty()) {
    for (const Ref<Collider>& twig : twigs.GetAllBelow<Collider>(Search::All)) {
      Node& stick = twig->node();
      twigRests.push_back({stick, stick.Parent(), stick.LocalPosition(), stick.LocalAngles()});
    }
    return;
  }
  for (const TwigRest& rest : twigRests) {
    if (!rest.twig || !rest.parent) continue;
    // A twig still gliding to the tips or the plate would be drawn off its place again.
    Tweens::Kill(*rest.twig);
    // The parent goes first, because the stored position and angles are local to it.
    rest.twig->SetParent(rest.parent, Keep::Local);
    rest.twig->SetLocalPosition(rest.position);
    rest.twig->SetLocalAngles(rest.angles);
    rest.twig->SetActive(true);
    if (const Ref<Collider> collider = rest.twig->Get<Collider>()) collider->SetEnabled(true);
    if (paw.frontSkeleton)
      if (const Ref<Slot> slot = paw.frontSkeleton->FindSlot(rest.twig->Name())) slot->color = kShown;
  }
}

void TweezerTwig::SetHalves(float l, float r) {
  for (const auto& [half, z] : {std::pair{lTweezerTf, l}, {rTweezerTf, r}})
    if (half) TurnTo(*half, z, kHalvesSeconds);
}

void TweezerTwig::OnTouchDown() {
  DragHand::OnTouchDown();
  TakeGrabOffset();
}

void TweezerTwig::OnTouchDragMoving() {
  CapAtBottomEdge(downPoint);
  DragHand::OnTouchDragMoving();
  // A paw that offers it nothing to work on does not hold the spa up: the first drag finishes it.
  if (TwigsToLay() == 0) return FinishWork(false);
  if (!hitPoint) return;
  const Vec2 tips = Vec2(hitPoint->Position());
  // With a twig held, the drag looks for the plate alone, so a second twig cannot be taken.
  if (isHoldTwig) {
    if (plateColl2D && plateColl2D->Enabled() && plateColl2D->Bounds().Contains(tips)) StartRoutine(PutOnPlate());
    return;
  }
  for (const Ref<Collider>& twig : tarColl2Ds) {
    if (!twig || !twig->Enabled() || !twig->Bounds().Contains(tips)) continue;
    StartRoutine(HoldTwig(twig));
    return;
  }
}

// Moves the twig from the paw's picture to the tips: its slot is hidden, its own picture shown,
// and the stick becomes a child of hitPoint. Then the plate is called in.
Task TweezerTwig::HoldTwig(Ref<Collider> twig) {
  const SpaPaw paw = SpaPaw::Of(node());
  if (paw.frontPaw) {
    const Ref<Node> front = paw.frontPaw;
    // Both ends of the jerk are local heights, up to 0.5 and back to 0, so the front paw is taken
    // to rest at y 0.
    Tweens::LocalMoveY(*front, kJerkY, kJerkUp).SetEase(Ease::OutSine).SetDelay(kJerkDelay).OnComplete(this, [front] {
      if (front) Tweens::LocalMoveY(*front, 0, kJerkDown).SetEase(Ease::InQuad);
    });
  }
  isHoldTwig = true;
  // Later drags pass this twig over; PutTwigsBack enables it again.
  twig->SetEnabled(false);
  Node& stick = twig->node();
  if (paw.frontSkeleton)
    if (const Ref<Slot> slot = paw.frontSkeleton->FindSlot(stick.Name())) slot->color = kGone;
  if (const Ref<SpriteRenderer> own = stick.Get<SpriteRenderer>()) {
    own->SetEnabled(true);
    own->sortingOrder = 0;
  }
  stick.SetParent(hitPoint, Keep::World);
  Tweens::LocalMove(stick, Vec3(0), kOntoTipsSeconds);
  SetHalves(-kTwigLOpen, -kTwigROpen);
  co_await Seconds(0.2);

  if (!plateTf) co_return;
  // The plate may still be sliding away from the previous twig, as that takes 0.3 s and this comes
  // 0.2 s after the grip.
  Tweens::Kill(*plateTf);
  Tweens::LocalMove(*plateTf, plateShowLPos, kPlateSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
    if (plateColl2D) plateColl2D->SetEnabled(true);
  });
}

Task TweezerTwig::PutOnPlate() {
  // Turned off first, so that further drags over the plate do not lay the same twig again.
  if (plateColl2D) plateColl2D->SetEnabled(false);
  if (hitPoint && hitPoint->ChildCount() > 0 && plateTwigPar) {
    // HoldTwig made the twig a child of hitPoint, and the first child is taken to be that twig.
    Node& stick = hitPoint->Child(0);
    stick.SetParent(plateTwigPar, Keep::World);
    // Twigs fill the places in order: the third finds the count at 2 and goes to place 2. The
    // index stops at the last place, and with no places the check below skips the move.
    const size_t place = std::min<size_t>(tweezeFinCount, plateTwigPoints.empty() ? 0 : plateTwigPoints.size() - 1);
    if (place < plateTwigPoints.size() && plateTwigPoints[place]) {
      const Node& spot = *plateTwigPoints[place];
      const Ref<SpriteRenderer> spotPicture = spot.Get<SpriteRenderer>();
      const Ref<SpriteRenderer> own = stick.Get<SpriteRenderer>();
      if (own && spotPicture) own->sortingOrder = spotPicture->sortingOrder;
      // Ends the glide onto the tips, which may not have finished.
      Tweens::Kill(stick);
      // The place is local to the plate and the stick to twigPar, so the two spaces are taken to
      // coincide.
      Tweens::LocalMove(stick, spot.LocalPosition(), kOntoPlateSeconds);
    }
  }
  SetHalves(kTwigLOpen, kTwigROpen);
  ++tweezeFinCount;
  // Outlasts the 0.5 s glide onto the plate; isHoldTwig stays true meanwhile, so no new twig is
  // taken.
  co_await Seconds(0.8);

  isHoldTwig = false;
  // With more to lay, the plate slides away until the next twig is taken; after the last it stays
  // in view.
  if (tweezeFinCount < TwigsToLay()) {
    if (plateTf) {
      Tweens::Kill(*plateTf);
      Tweens::LocalMove(*plateTf, PlateHidden(), kPlateSeconds).SetEase(Ease::InBack);
    }
    co_return;
  }
  FinishWork(false);
  const SpaPaw paw = SpaPaw::Of(node());
  if (const Ref<Node> twigs = paw.frontPaw ? paw.frontPaw->FindDeep("twigPar") : nullptr) twigs->SetActive(false);
}

void TweezerTwig::OnTouchUp() {
  DragHand::OnTouchUp();
  // A held twig stays on the tips through the lift, and the next touch can carry it on to the
  // plate.
  if (!isWorkFin) ReturnToRest();
}

}  // namespace tt
