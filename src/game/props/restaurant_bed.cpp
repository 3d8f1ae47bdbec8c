/*
 * Puts sleepers to bed and sitters on a baby seat, with the pose, mask and trigger that go with
 * it. Both vessels hang their handlers on the goods events in InitAll; HowDoInVessel moves a
 * dropped guest into place, and InitInVessel sets up the same state for one restored without a
 * drop. In the bed the guest's kind decides the path: a baby is known by her Ho_Baby component,
 * and any other guest has to be an Actor. The seat works through its "charaPoint" child, which
 * becomes the parent of whoever sits down.
 */
#include "game/props/restaurant_bed.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/dont_destory.h"
#include "game/core/util/anim_names.h"
#include "game/goods/goods.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Kux_BedVessel);
DEFINE_TYPE(Baby_matong);

namespace {

constexpr float kLieDownSeconds = 0.3f;
/// Below this height a sleeper is one of the small ones.
constexpr float kSmallScale = 0.9f;
constexpr const char* kBabySleep = "chuang/shui";
constexpr const char* kBabyAwake = "moren";
constexpr const char* kSeatPoint = "charaPoint";
/// A sitter facing right sits this much further along the seat.
constexpr float kFacingRightShift = 0.89f;
/// The little one's seat is nudged so that she sits in it, not on its edge.
constexpr int kLittleOneId = 1053;
constexpr Vec2 kLittleOneNudge{0.15f, 0.35f};
constexpr int kSeatOrderBase = 1000;
constexpr float kSeatOrderPerUnit = -100;

Ref<Ho_Baby> BabyOf(Goods& goods) { return goods.node().Get<Ho_Baby>(); }

/// A grown-up or child who sleeps in a bed: anybody but a baby.
Actor* SleeperOf(Goods& goods) {
  // Babies are turned away before the cast, so that the sleeper's branch and the baby's branch in
  // the callers cannot both run for one guest.
  if (BabyOf(goods)) return nullptr;
  return dynamic_cast<Actor*>(&goods);
}

}  // namespace

// The bed

Kux_BedVessel::Kux_BedVessel() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::rock;
  maxCount = 1;
  pointCount = 1;
}

void Kux_BedVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Kux_BedVessel::OnChildAdded);
  onChildRemoved.Add(this, &Kux_BedVessel::OnChildRemoved);
}

bool Kux_BedVessel::CanInVesselTitle(Goods& goods) { return BabyOf(goods) || SleeperOf(goods); }

void Kux_BedVessel::ChangeMask(Node& object, MaskInteraction maskType) {
  for (const Ref<Renderer>& picture : object.GetAllBelow<Renderer>()) picture->maskInteraction = maskType;
}

// Put back on a rebuild, she is asleep under the quilt again, and offered its motions without an announcement.
bool Kux_BedVessel::InitInVessel(Goods& goods) {
  // When the base refuses the goods nothing else is touched, so a guest who is not in the bed gets
  // neither its pose nor its trigger.
  if (!Base::InitInVessel(goods)) return false;
  ChangeMask(goods.node(), MaskInteraction::VisibleOutsideMask);
  if (Actor* sleeper = SleeperOf(goods)) LieDown(*sleeper, false);
  if (const Ref<Ho_Baby> baby = BabyOf(goods)) {
    interType = InterType::baby_bed;
    baby->PlayAndSetDefault(kBabySleep, true);
    baby->AddTrigger(this);
  }
  return true;
}

// Shared by the drop and the rebuild; only the drop passes announce, which sends the selection.
// interType is set before the bed is added as a trigger, because a baby may have left it at
// baby_bed.
void Kux_BedVessel::LieDown(Actor& sleeper, bool announce) {
  interType = InterType::bed;
  sleeper.SwitchToward(1);
  ChangeMask(sleeper.node(), MaskInteraction::VisibleOutsideMask);
  sleeper.PlayAndSetDefault(CharaAnimType::sleep, true);
  sleeper.AddTrigger(this);
  if (announce) sleeper.SendSelected(1, this);
}

void Kux_BedVessel::OnChildAdded(Goods& goods) {
  if (Actor* sleeper = SleeperOf(goods)) {
    if (!FurniturePiece.empty()) DontDestory::CollectFurniturePiece(FurniturePiece, node().Position());
    return LieDown(*sleeper, true);
  }
  if (const Ref<Ho_Baby> baby = BabyOf(goods)) {
    interType = InterType::baby_bed;
    baby->PlayAndSetDefault(kBabySleep, true);
    baby->AddTrigger(this);
  }
}

// Takes back the mask, the pose and the trigger. interType stays as it was, since the next guest
// sets it anew.
void Kux_BedVessel::OnChildRemoved(Goods& goods) {
  if (Actor* sleeper = SleeperOf(goods)) {
    ChangeMask(sleeper->node(), MaskInteraction::None);
    sleeper->PlayAndSetDefault(CharaAnimType::moren, true);
    sleeper->RemoveTrigger(this);
    sleeper->SendSelected(-1);
    return;
  }
  if (const Ref<Ho_Baby> baby = BabyOf(goods)) {
    ChangeMask(baby->node(), MaskInteraction::None);
    baby->PlayAndSetDefault(kBabyAwake, true);
    baby->RemoveTrigger(this);
  }
}

// The first child marks the spot, and without children the bed's own origin is used. With the mark
// at y 1.2 and haitongPosY at 0.5, a sleeper scaled 0.8 lies at 1.7; one scaled exactly 0.9 no
// longer counts as small and lies at 1.2.
Vec3 Kux_BedVessel::LyingSpot(Goods& goods) const {
  const Node& target = pointCount == 1 && node().ChildCount() > 0 ? node().Child(0) : node();
  const Vec3 spot = &target == &node() ? Vec3(0) : target.LocalPosition();
  return goods.node().LocalScale().y < kSmallScale ? spot + Vec3(0, haitongPosY, 0) : spot;
}

void Kux_BedVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  if (BabyOf(goods) && babypoint) {
    HitSth::_HitRock_EndLPos(goods, dropPos, *this);
    if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, babypoint->LocalPosition(), this);
    return;
  }
  // An earlier move still running would pull against the two tweens started below.
  goods.KillMoveTweens();
  const bool small = goods.node().LocalScale().y < kSmallScale;
  // A small one goes straight to her spot; the others have theirs passed through SortingGoods
  // first.
  const Vec3 end = small ? LyingSpot(goods) : HitSth::SortingGoods(this, LyingSpot(goods), goods);
  const Vec3 angles = pointCount == 1 && node().ChildCount() > 0 ? node().Child(0).LocalAngles() : Vec3(0);
  // onChildAddedFin waits for the end of the move. The goods are held by a Ref and tested again,
  // as they may be gone by then.
  goods.move_Tween = Tweens::LocalMove(goods.node(), end, kLieDownSeconds).OnComplete(this, [this, goods = Ref(goods)] {
    if (goods) onChildAddedFin(*goods);
  });
  goods.rotateTween = Tweens::LocalRotate(goods.node(), angles, kLieDownSeconds);
}

// The baby seat

Baby_matong::Baby_matong() {
  Mytitle = _MyTitleEnum::chair;
  maxCount = 1;
  pointCount = 1;
  onlyInclude = true;
}

void Baby_matong::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) { CharacterSitDown(goods, true); });
  onChildRemoved_B.Add(this, [this](Goods& goods) { CharacterSitDown(goods, false); });
  for (Node* child : node().Children()) {
    if (!child->Name().starts_with(kSeatPoint)) continue;
    Ref<SortingGroup> group = child->Get<SortingGroup>();
    if (!group) group = &child->Add<SortingGroup>();
    // Lower seats get the higher order: a point at y 0.5 gives 950, one at y -0.5 gives 1050. The
    // fraction is cut off, so y -0.256 gives 1025.
    group->sortingOrder = kSeatOrderBase + static_cast<int>(std::trunc(kSeatOrderPerUnit * child->LocalPosition().y));
  }
}

// A baby skips the base's checks, so she is accepted even where those would refuse; HowDoInVessel
// makes the seat free for her.
bool Baby_matong::CanInVessel(Goods& goods) { return BabyOf(goods) || Base::CanInVessel(goods); }

bool Baby_matong::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  CharacterSitDown(goods, true);
  return true;
}

void Baby_matong::CharacterSitDown(Goods& goods, bool isSitDown) { SitOrStand(goods, isSitDown); }

void Baby_matong::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 at;
  // Sitting down borrows putInEase for its own drop. It is put back at the end, or the next goods
  // that do not sit would fall with OutQuad too, even where the ease was Unset.
  const Ease ease = putInEase;
  const Ref<Node> seat = node().Find(kSeatPoint);
  // A baby sits of herself, so she takes the seat's point as one who sits down does.
  const bool sits = dynamic_cast<ISitChair*>(&goods) || BabyOf(goods);
  if (sits && seat) {
    // A new sitter takes the place of the one before.
    for (const Ref<Goods>& sitter : GoodsInside()) {
      // The newcomer may already be listed among the goods inside and must not be put out herself.
      // Goods that do not hang below the seat point may stay.
      if (sitter && sitter.get() != &goods && sitter->node().IsInside(*seat)) sitter->OutVessel(true);
    }
    // From here the position is measured from the seat point, which becomes the parent below, so
    // zero is the point itself.
    at = Vec3(0);
    const Ref<Actor> actor = goods.node().Get<Actor>();
    if (actor && !BabyOf(goods) && actor->GetNowToward() >= 1) at.x += kFacingRightShift;
    goods.node().SetParent(seat);
    putInEase = Ease::OutQuad;
    if (goods.saveEntity().id().baseId == kLittleOneId && actor) {
      // The nudge adds to the shift for facing right: she ends at x 0.89 - 0.15 = 0.74 and y 0.35,
      // and facing left at x 0.15 and y 0.35.
      if (actor->GetNowToward() == 1) at += Vec3(-kLittleOneNudge.x, kLittleOneNudge.y, 0);
      if (actor->GetNowToward() == -1) at += Vec3(kLittleOneNudge.x, kLittleOneNudge.y, 0);
    }
  } else {
    at = HitSth::_HitRock_EndLPos(goods, dropPos, *this);
  }
  const Vec3 end = HitSth::SortingGoods(this, at, goods);
  if (putInEase != Ease::Unset) HitSth::DropAnim_Nomal(goods, end, this);
  putInEase = ease;
}

}  // namespace tt
