#include "game/props/home/beds.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/humanoid.h"
#include "game/core/util/anim_names.h"
#include "game/goods/bag_ban_goods.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(TevHo_Bed);
DEFINE_TYPE(Qob_SpineBedVessel);
DEFINE_TYPE(Palace_Ho_Bed);

namespace {

constexpr float kLieDownSeconds = 0.3f;
constexpr std::string_view kBabyAwake = CharaAnimalAnimType::moren;
/// A baby lies on its side in the rocking bed.
constexpr Vec3 kBabyLyingAngles{0, 0, 60};
/// A character drawn smaller than this is a child, who lies higher on the four-poster's pillow.
constexpr float kSmallCharacterScale = 0.9f;

bool IsBaby(Goods& goods) { return bool(goods.node().Get<Ho_Baby>()); }
bool IsCharacter(Goods& goods) { return bool(goods.node().Get<Humanoid>()); }
Ref<Actor> SleeperOf(Goods& goods) { return goods.node().Get<Actor>(); }

/// With one drop point the bed's first child is its pillow; otherwise the bed is.
const Node& ReferenceOf(const Vessel& bed) { return bed.pointCount == 1 ? bed.node().Child(0) : bed.node(); }

void Offer(Actor& sleeper, IInteractionTrigger& bed, bool announce) {
  sleeper.AddTrigger(&bed);
  if (announce) sleeper.SendSelected(1, &bed);
}

void Withdraw(Actor& sleeper, IInteractionTrigger& bed, bool announce) {
  sleeper.RemoveTrigger(&bed);
  if (announce) sleeper.SendSelected(-1);
}

/// A bed that masks its sleeper: only what lies inside the bed's mask shows of a character; a baby lies unmasked.
/// The bed's kind is set on every entry, so that a grown-up after a baby is offered a grown-up's bed.
void LayDownMasked(IInteractionTrigger& bed, Goods& goods) {
  const Ref<Actor> sleeper = SleeperOf(goods);
  if (!sleeper) return;
  const bool isBaby = IsBaby(goods);
  bed.interType = isBaby ? InterType::baby_bed : InterType::bed;
  if (!isBaby) {
    sleeper->SwitchToward(kFacingRight);
    TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::VisibleInsideMask);
  }
  sleeper->PlayAndSetDefault(isBaby ? Ho_Baby::animName_shui : CharaAnimType::sleep);
  Offer(*sleeper, bed, !isBaby);
}

void GetUpMasked(IInteractionTrigger& bed, Goods& goods) {
  const Ref<Actor> sleeper = SleeperOf(goods);
  if (!sleeper) return;
  const bool isBaby = IsBaby(goods);
  // A baby, too, is drawn inside the mask once the place is rebuilt with it in bed, and would go on so outside it.
  TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::None);
  sleeper->PlayAndSetDefault(isBaby ? kBabyAwake : CharaAnimType::moren);
  Withdraw(*sleeper, bed, !isBaby);
}

void MoveIn(Vessel& bed, Goods& goods, Vec3 spot, Vec3 angles) {
  goods.KillMoveTweens();
  goods.rotateTween = Tweens::LocalRotate(goods.node(), angles, kLieDownSeconds);
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), spot, kLieDownSeconds).OnComplete(&bed, [&bed, goods = Ref(goods)] {
        if (goods->parentVessel.get() == &bed) bed.onChildAddedFin(*goods);
      });
}

}  // namespace

// The bed with covers

TevHo_Bed::TevHo_Bed() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::rock;
  pointCount = 1;
  maxCount = 1;
}

void TevHo_Bed::InitAll() {
  Base::InitAll();
  // Tucked in once the sleeper has come to rest, not as it is let go.
  onChildAddedFin.Add(this, &TevHo_Bed::OnLaidDown);
  onChildRemoved.Add(this, &TevHo_Bed::OnTakenOut);
}

bool TevHo_Bed::CanInVesselTitle(Goods& goods) { return IsCharacter(goods) || IsBaby(goods); }

Vec3 TevHo_Bed::SpotFor(Goods& goods) const {
  const auto spot = [](const Ref<Node>& point) { return point ? point->LocalPosition() : Vec3(0); };
  if (IsCharacter(goods)) return spot(goods.node().LocalScale().x < 1 ? small : big);
  if (IsBaby(goods)) return spot(baby);
  return Vec3(0);
}

void TevHo_Bed::HowDoInVessel(Goods& goods, Vec3) {
  MoveIn(*this, goods, SpotFor(goods), ReferenceOf(*this).LocalAngles());
}

void TevHo_Bed::SettleAsAuthored(Goods& goods) {
  if (goods.node().Parent().get() != &node()) return;
  // Where a drop would leave it: at its spot, lying.
  goods.SetLocalPos(HitSth::SortingGoods(this, SpotFor(goods), goods));
  goods.node().SetLocalAngles(ReferenceOf(*this).LocalAngles());
}

void TevHo_Bed::OnLaidDown(Goods& goods) { LayDownMasked(*this, goods); }

void TevHo_Bed::OnTakenOut(Goods& goods) { GetUpMasked(*this, goods); }

bool TevHo_Bed::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  ChangeMask(goods.node(), MaskInteraction::VisibleInsideMask);
  return true;
}

void TevHo_Bed::ChangeMask(Node& object, MaskInteraction mask) {
  for (const Ref<Skeleton>& skeleton : object.GetAllBelow<Skeleton>(Search::All)) skeleton->maskInteraction = mask;
  for (const Ref<SpriteRenderer>& sprite : object.GetAllBelow<SpriteRenderer>(Search::All))
    sprite->maskInteraction = mask;
}

// The rocking bed

Qob_SpineBedVessel::Qob_SpineBedVessel() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::rock;
  pointCount = 1;
  maxCount = 1;
}

void Qob_SpineBedVessel::InitAll() {
  Base::InitAll();
  if (!theSpine) theSpine = node().GetBelow<Skeleton>();
  onPlayAnim.Add(this, &Qob_SpineBedVessel::OnPlayInterAnim);
  // As the sleeper is let go, before it has come to rest.
  onChildAdded.Add(this, &Qob_SpineBedVessel::OnLaidDown);
  onChildRemoved.Add(this, &Qob_SpineBedVessel::OnTakenOut);
}

bool Qob_SpineBedVessel::CanInVessel(Goods& goods) {
  return (IsCharacter(goods) || IsBaby(goods)) && Base::CanInVessel(goods);
}

void Qob_SpineBedVessel::Rock() {
  if (!theSpine) return;
  theSpine->timeScale = 1;
  theSpine->Loop(dong);
}

void Qob_SpineBedVessel::HowDoInVessel(Goods& goods, Vec3) {
  const Node& reference = ReferenceOf(*this);
  Vec3 spot = reference.LocalPosition();
  if (const auto drawer = Ref(goods).As<BagBanGoods>();
      drawer && drawer->stuffData().belongTitle == BagBanTitleType::child)
    spot = childPos;
  const bool isBaby = IsBaby(goods);
  if (isBaby) spot = badyPos;
  MoveIn(*this, goods, HitSth::SortingGoods(this, spot, goods), isBaby ? kBabyLyingAngles : reference.LocalAngles());
}

void Qob_SpineBedVessel::OnLaidDown(Goods& goods) {
  Rock();
  const Ref<Actor> sleeper = SleeperOf(goods);
  if (!sleeper) return;
  const bool isBaby = IsBaby(goods);
  interType = isBaby ? InterType::baby_bed : InterType::bed;
  if (!isBaby) sleeper->SwitchToward(kFacingRight);
  sleeper->PlayAndSetDefault(isBaby ? Ho_Baby::animName_shui : CharaAnimType::sleep);
  Offer(*sleeper, *this, true);
}

void Qob_SpineBedVessel::OnTakenOut(Goods& goods) {
  if (theSpine) theSpine->timeScale = 0;
  const Ref<Actor> sleeper = SleeperOf(goods);
  if (!sleeper) return;
  sleeper->PlayAndSetDefault(IsBaby(goods) ? kBabyAwake : CharaAnimType::moren);
  Withdraw(*sleeper, *this, true);
}

bool Qob_SpineBedVessel::InitInVessel(Goods& goods) {
  Rock();
  const Ref<Ho_Baby> baby = goods.node().Get<Ho_Baby>();
  interType = baby ? InterType::baby_bed : InterType::bed;
  // A baby's panel has nothing of its own to bring its bed back, so the bed offers itself again.
  if (baby) {
    baby->PlayAndSetDefault(Ho_Baby::animName_shui);
    Offer(*baby, *this, true);
  }
  return Base::InitInVessel(goods);
}

// The four-poster

Palace_Ho_Bed::Palace_Ho_Bed() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::rock;
  pointCount = 1;
  maxCount = 1;
}

void Palace_Ho_Bed::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Palace_Ho_Bed::OnLaidDown);
  onChildRemoved.Add(this, &Palace_Ho_Bed::OnTakenOut);
}

bool Palace_Ho_Bed::CanInVesselTitle(Goods& goods) { return IsCharacter(goods) || IsBaby(goods); }

void Palace_Ho_Bed::HowDoInVessel(Goods& goods, Vec3) {
  if (IsBaby(goods)) {
    // With no ease the baby stays where it was let go, and does not settle down to sleep.
    if (putInEase != Ease::Unset && babypoint) HitSth::DropAnim_Nomal(goods, babypoint->LocalPosition(), this);
    return;
  }
  const Node& pillow = ReferenceOf(*this);
  const Vec3 sorted = HitSth::SortingGoods(this, pillow.LocalPosition(), goods);
  Vec3 spot{pillow.LocalPosition().x, pillow.LocalPosition().y, sorted.z};
  if (goods.node().LocalScale().y < kSmallCharacterScale) spot = pillow.LocalPosition() + Vec3(0, haitongPosY, 0);
  MoveIn(*this, goods, spot, pillow.LocalAngles());
}

void Palace_Ho_Bed::OnLaidDown(Goods& goods) { LayDownMasked(*this, goods); }

void Palace_Ho_Bed::OnTakenOut(Goods& goods) { GetUpMasked(*this, goods); }

bool Palace_Ho_Bed::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  if (IsCharacter(goods)) TevHo_Bed::ChangeMask(goods.node(), MaskInteraction::VisibleInsideMask);
  return true;
}

}  // namespace tt
